// The host around the game in a browser: what the phone's activity does on a phone. The game
// calls Pellwick.hostCall and the other functions below; the page (or whoever drives it) can
// send host messages with Pellwick.message and call the entry points with Pellwick.entryPoint.
"use strict";

(function () {
  const Activity = "org/pellwick/game/PellwickActivity";
  const Jni = "org/pellwick/game/PellwickJNI";
  const EngineActivity = "org/pellwick/engine/EngineActivity";
  const Instance = "()Lorg/pellwick/game/PellwickActivity;";
  const kGateSeconds = 3;
  // Log lines and host calls kept for whoever drives the page.
  const kKept = 2000;
  // The asset files the page fetches after the first frame, filled in by the site's build: the
  // stages in the order a child reaches the scenes ([name, [paths below "assets/"]]; a path
  // may stand in several), the last ("rest") every file no scene waits for; and each file's
  // bytes. The splash screen's come in the data file.
  const stageList = ["@STAGES@"];
  const fileSizes = {"@SIZES@": 0};
  const kFetchesAtOnce = 4;
  const kRetrySeconds = [1, 2, 5, 10];
  // How long the note that progress is not kept stays up, and its line in each game language.
  const kNotKeptSeconds = 8;
  const notKeptLines = {
    en: "Progress will not be saved in this browser.",
    zh: "此浏览器不会保存游戏进度。",
    fr: "La progression ne sera pas enregistrée dans ce navigateur.",
    de: "Der Spielstand wird in diesem Browser nicht gespeichert.",
    es: "El progreso no se guardará en este navegador.",
    ru: "Прогресс не будет сохранён в этом браузере.",
    ko: "이 브라우저에서는 진행 상황이 저장되지 않습니다.",
    ja: "このブラウザでは進行状況が保存されません。",
    nl: "De voortgang wordt in deze browser niet bewaard.",
    ar: "لن يتم حفظ التقدم في هذا المتصفح.",
    hi: "इस ब्राउज़र में प्रगति सहेजी नहीं जाएगी।",
  };
  // The same note where the game is open in another tab or window of this browser, which keeps
  // the progress.
  const elsewhereLines = {
    en: "The game is open in another window: progress made here will not be saved.",
    zh: "游戏已在另一个窗口中打开：此处的进度不会被保存。",
    fr: "Le jeu est ouvert dans une autre fenêtre : la progression faite ici ne sera pas enregistrée.",
    de: "Das Spiel ist in einem anderen Fenster geöffnet: Der Fortschritt hier wird nicht gespeichert.",
    es: "El juego está abierto en otra ventana: el progreso de aquí no se guardará.",
    ru: "Игра открыта в другом окне: прогресс здесь не будет сохранён.",
    ko: "게임이 다른 창에서 열려 있습니다. 여기서의 진행 상황은 저장되지 않습니다.",
    ja: "ゲームは別のウィンドウで開いています。ここでの進行状況は保存されません。",
    nl: "Het spel is in een ander venster geopend: de voortgang hier wordt niet bewaard.",
    ar: "اللعبة مفتوحة في نافذة أخرى: لن يتم حفظ التقدم هنا.",
    hi: "गेम दूसरी विंडो में खुला है: यहाँ की प्रगति सहेजी नहीं जाएगी।",
  };

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.querySelector("#bar div");
  const gate = document.getElementById("gate");
  const turn = document.getElementById("turn");
  const notKept = document.getElementById("not-kept");

  // The methods a phone's host has, by class, name and signature; anything else is not found.
  const methods = new Map([
    [`${Activity}.showMore${Instance}`, () => {}],
    [`${Activity}.hideMore${Instance}`, () => {}],
    [`${Activity}.mainScreenTrue${Instance}`, () => {}],
    [`${Activity}.mainScreenFalse${Instance}`, () => {}],
    // On a phone this opens the maker's page or leaves the app: a page leaves only when the
    // browser's back button asked (the splash and home screens' back key).
    [`${Activity}.getInstance${Instance}`, () => { if (back.asked) back.leaving = true; }],
    [`${Activity}.call_multilang(Ljava/lang/String;)V`, () => {}],
    [`${Jni}.SaveImageAndroidJNI(Ljava/lang/String;)V`, (args) => openGate(args[0])],
    [`${EngineActivity}.showInterstitialAd()V`, () => {}],
  ]);

  const Pellwick = {
    logLines: [],
    hostCalls: [],
    screens: [],
    firstFrameMs: null,

    log(line) {
      console.log(line);
      Pellwick.logLines.push(line);
      if (Pellwick.logLines.length > kKept) Pellwick.logLines.shift();
    },

    hostCall(className, method, signature, args) {
      const answer = methods.get(`${className}.${method}${signature}`);
      Pellwick.hostCalls.push({ className, method, args, found: !!answer });
      if (Pellwick.hostCalls.length > kKept) Pellwick.hostCalls.shift();
      console.log(`host: ${method}(${args.join(", ")})${answer ? "" : " not found"}`);
      if (answer) answer(args);
      return !!answer;
    },

    analytics(kind, value) {
      if (kind === "screen") Pellwick.screens.push(value);
      if (Pellwick.screens.length > kKept) Pellwick.screens.shift();
      console.log(`analytics: ${kind} ${value}`);
    },

    // The page's "lang" parameter first, then the browser's language.
    languageCode() {
      const asked = new URLSearchParams(location.search).get("lang");
      return (asked || navigator.language || "en").slice(0, 2).toLowerCase();
    },

    messageBox(title, text) {
      Pellwick.log(`[${title}] ${text}`);
    },

    firstFrame() {
      Pellwick.firstFrameMs = performance.now();
      loading.style.display = "none";
      if (notKeptNote.asked) showNotKept();
      rest();
      fetchStages();
      checkForUpdate();
    },

    // The share of a stage's files here (a scene's, named as in the build's stage list, or
    // "all" the game's), whole files only, for the game to wait on before a scene needs them.
    filesArrived(stage = "all") {
      const { written, total } = arrival(stage);
      return total === 0 ? 1 : written / total;
    },

    // While the game waits for a stage's files (null: no longer) the loading cover shows how
    // far that stage has come, its files are fetched first, and no frame runs until they are
    // all here.
    waitForFiles(stage) {
      if (stage === waiting.stage) return;
      waiting.stage = stage;
      loading.style.display = stage ? "" : "none";
      wakeIdle();
      showArrival();
      showFailed();
      rest();
    },

    // The cover's button: before the first frame the page loads again; after it, the files
    // that failed are tried again at once.
    retry() {
      if (Pellwick.firstFrameMs === null) location.reload();
      else retryNow();
    },

    // The browser keeps nothing (no IndexedDB, or one that refuses to open or to write), or
    // the game is open elsewhere ("elsewhere") and this page writes nothing: a parent is told
    // once, as the game appears.
    progressNotKept(why = "unkept") {
      if (!notKeptNote.asked) notKeptNote.asked = why;
      if (Pellwick.firstFrameMs !== null) showNotKept();
    },

    // Before the first frame nothing plays: the cover offers to load the page again, and the
    // page does by itself once the network is back.
    failed(reason) {
      Pellwick.log(`load: ${reason}`);
      if (Pellwick.firstFrameMs === null) document.documentElement.classList.add("load-failed");
    },

    // After the frame that took the back button's key: a game that left (the splash and home
    // screens) lets the page go back; any other screen answered it, and the page stays.
    backAnswered() {
      if (!back.asked) return;
      back.asked = false;
      if (back.leaving) history.back();
      else guardBack();
    },

    // A host message, as the phone host sends it: {"calling_method_name": ..., "calling_method_params": ...}.
    message(json) {
      const text = typeof json === "string" ? json : JSON.stringify(json);
      Module.ccall("pellwick_message", null, ["string"], [text]);
    },

    entryPoint(name, text = "") {
      Module.ccall("pellwick_entry_point", null, ["string", "string"], [name, String(text)]);
    },
  };
  window.Pellwick = Pellwick;

  const notKeptNote = { asked: null, shown: false };
  function showNotKept() {
    if (notKeptNote.shown) return;
    notKeptNote.shown = true;
    const lines = notKeptNote.asked === "elsewhere" ? elsewhereLines : notKeptLines;
    notKept.querySelector("span").textContent = lines[Pellwick.languageCode()] || lines.en;
    notKept.classList.add("shown");
    setTimeout(() => notKept.classList.remove("shown"), kNotKeptSeconds * 1000);
  }

  // Loading: the data file's progress drives the bar.
  function setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (progress) bar.style.width = `${(100 * Number(progress[1])) / Number(progress[2])}%`;
  }

  // The other files, fetched a few at a time while the game plays, stage by stage in the
  // stages' order (the stage the game waits for first), a stage's files having the link to
  // themselves, and written into the game's folder whole; one that fails is tried again, later
  // and later, and at once when the network comes back. Each file counts the bytes received so
  // far, for the bar, which moves with the bytes as they come.
  const files = new Map(Object.entries(fileSizes).map(([name, size]) =>
    [name, { name, size, received: 0, started: false, written: false, failed: false }]));
  const stages = new Map(stageList.map(([stage, names]) => [stage, names.map((name) => files.get(name))]));
  const order = stageList.map(([stage]) => stage);
  stages.set("all", [...files.values()]);
  const waiting = { stage: null, started: false };
  // Fetchers with nothing to start until a file comes or the game waits for another stage.
  const idle = [];
  const wakeIdle = () => idle.splice(0).forEach((wake) => wake());
  const unknownStages = new Set();
  function arrival(stage) {
    const staged = stages.get(stage);
    if (!staged) {
      // A scene that names a stage the build's list lacks waits for nothing rather than for ever.
      if (!unknownStages.has(stage)) Pellwick.log(`load: no stage "${stage}" in the build's list`);
      unknownStages.add(stage);
      return { written: 0, received: 0, total: 0 };
    }
    return staged.reduce((sum, file) => ({ written: sum.written + (file.written ? file.size : 0),
      received: sum.received + file.received, total: sum.total + file.size }), { written: 0, received: 0, total: 0 });
  }
  function showArrival() {
    if (!waiting.stage) return;
    const { received, total } = arrival(waiting.stage);
    bar.style.width = `${100 * (total === 0 ? 1 : Math.min(1, received / total))}%`;
  }
  // The stage being fetched: the one the game waits for, else the first not yet whole.
  function stageNow() {
    const whole = (stage) => stages.get(stage).every((file) => file.written);
    if (waiting.stage && stages.has(waiting.stage) && !whole(waiting.stage)) return waiting.stage;
    return order.find((stage) => !whole(stage)) || null;
  }
  // A file the waiting scene needs that failed its last try: the cover offers to try again.
  function showFailed() {
    const staged = waiting.stage && stages.get(waiting.stage);
    loading.classList.toggle("fetch-failed", !!staged && staged.some((file) => file.failed));
  }
  // Waits between tries, each ended early when the network comes back or the button asks.
  const retryWaits = new Set();
  function retryNow() {
    for (const done of [...retryWaits]) done();
  }
  function retryAfter(seconds) {
    return new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        retryWaits.delete(done);
        resolve();
      };
      const timer = setTimeout(done, seconds * 1000);
      retryWaits.add(done);
    });
  }
  async function fetchOne(file) {
    const url = `assets/${file.name.split("/").map(encodeURIComponent).join("/")}`;
    for (let attempt = 0; ; attempt++) {
      try {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`status ${response.status}`);
        const chunks = [];
        const reader = response.body.getReader();
        for (let part; !(part = await reader.read()).done;) {
          chunks.push(part.value);
          file.received += part.value.length;
          showArrival();
        }
        const bytes = new Uint8Array(await new Blob(chunks).arrayBuffer());
        const path = `/assets/${file.name}`;
        Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        Module.FS.writeFile(path, bytes);
        file.written = true;
        file.failed = false;
        file.received = file.size;
        showFailed();
        // The scene waiting for these files can be built now.
        if (waiting.stage && Pellwick.filesArrived(waiting.stage) === 1) rest();
        return;
      } catch (error) {
        file.received = 0;
        file.failed = true;
        showFailed();
        const wait = kRetrySeconds[Math.min(attempt, kRetrySeconds.length - 1)];
        Pellwick.log(`load: ${file.name} not fetched (${error}); again in ${wait} s`);
        await retryAfter(wait);
      }
    }
  }
  async function fetchStages() {
    if (waiting.started) return;
    waiting.started = true;
    const worker = async () => {
      for (let stage; (stage = stageNow());) {
        const next = stages.get(stage).find((file) => !file.started);
        if (!next) {
          await new Promise((wake) => idle.push(wake));
          continue;
        }
        next.started = true;
        await fetchOne(next);
        wakeIdle();
      }
    };
    await Promise.all(Array.from({ length: kFetchesAtOnce }, worker));
    keepOffline();
  }
  // (A page that failed before its first frame loads again: the page's head sees to that.)
  window.addEventListener("online", retryNow);

  // Browsers start sound only after a touch: the first one anywhere wakes the AudioContext.
  function wakeAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running") context.resume();
  }
  for (const type of ["touchstart", "touchend", "mousedown", "keydown"]) {
    document.addEventListener(type, wakeAudio, { capture: true, passive: true });
  }
  // No scrolling, pinching or long-press menus anywhere on the page.
  for (const type of ["touchmove", "gesturestart", "contextmenu"]) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
  canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());

  // A page hidden or put away may never come back: the game goes to the background, which
  // writes what it holds to the store at once.
  const lifecycle = (hidden) => {
    if (Module.calledRun) Module.ccall("pellwick_lifecycle", null, ["number"], [hidden ? 1 : 0]);
    rest();
  };
  document.addEventListener("visibilitychange", () => lifecycle(document.hidden));
  window.addEventListener("pagehide", () => lifecycle(true));
  window.addEventListener("pageshow", (event) => { if (event.persisted) lifecycle(document.hidden); });

  // No frame runs while the page covers the game.
  let resting = false;
  function rest() {
    if (Pellwick.firstFrameMs === null) return;
    resting = document.hidden || gate.classList.contains("open") || getComputedStyle(turn).display !== "none" ||
      (waiting.stage !== null && Pellwick.filesArrived(waiting.stage) < 1);
    Module.ccall("pellwick_rest", null, ["number"], [resting ? 1 : 0]);
  }
  window.addEventListener("resize", rest);

  // The phone's back button is the game's back key: the page keeps one history entry of its
  // own above the one it was opened at, and takes it again whenever the game stays. It is
  // taken at a touch, as browsers skip entries a page adds without one.
  // A reload keeps the history entry it was on: when that is the page's own, it is the guard
  // already, and a second one would swallow a press.
  const back = { guarded: !!(history.state && history.state.pellwick === "back"), asked: false, leaving: false };
  function guardBack() {
    if (back.guarded) return;
    history.pushState({ pellwick: "back" }, "");
    back.guarded = true;
  }
  for (const type of ["touchend", "mouseup", "keyup"]) {
    document.addEventListener(type, () => { if (Pellwick.firstFrameMs !== null && !back.asked) guardBack(); }, { capture: true, passive: true });
  }
  window.addEventListener("popstate", (event) => {
    if (event.state && event.state.pellwick === "back") {
      back.guarded = true;
      return;
    }
    if (!back.guarded) return;
    back.guarded = false;
    // The gate closes; behind the turn-your-phone cover the game is not there to answer.
    if (gate.classList.contains("open") || resting) {
      if (gate.classList.contains("open")) closeGate();
      guardBack();
      return;
    }
    back.asked = true;
    back.leaving = false;
    Module.ccall("pellwick_back", null, [], []);
  });

  // The parents' gate before a share: two fingers held on the circle for three seconds (a
  // mouse: the button held as long), then the share button offers the picture through the
  // browser's share sheet, or as a download where there is none.
  let picture = null;
  let holdStart = null;
  let holdTimer = null;
  const ring = gate.querySelector(".ring");
  const hold = gate.querySelector(".hold");

  function openGate(fileName) {
    let bytes;
    try {
      bytes = Module.FS.readFile(`/pellwick/${fileName}`);
    } catch (error) {
      Pellwick.log(`share: no picture ${fileName} (${error})`);
      return;
    }
    picture = new File([bytes], "Pellwick.png", { type: "image/png" });
    gate.querySelector("img.picture").src = URL.createObjectURL(picture);
    gate.classList.remove("unlocked");
    gate.classList.add("open");
    resetHold();
    rest();
  }

  function closeGate() {
    gate.classList.remove("open", "unlocked");
    resetHold();
    rest();
    const image = gate.querySelector("img.picture");
    if (image.src) URL.revokeObjectURL(image.src);
    image.removeAttribute("src");
  }

  function resetHold() {
    holdStart = null;
    if (holdTimer) cancelAnimationFrame(holdTimer);
    holdTimer = null;
    ring.setAttribute("stroke-dashoffset", "440");
  }

  function holdStep() {
    const held = (performance.now() - holdStart) / 1000;
    ring.setAttribute("stroke-dashoffset", String(440 * Math.max(0, 1 - held / kGateSeconds)));
    if (held >= kGateSeconds) {
      resetHold();
      gate.classList.add("unlocked");
      return;
    }
    holdTimer = requestAnimationFrame(holdStep);
  }

  function holding(fingers) {
    if (fingers && !holdStart) {
      holdStart = performance.now();
      holdTimer = requestAnimationFrame(holdStep);
    } else if (!fingers && holdStart) {
      resetHold();
    }
  }

  // Exactly two fingers, both on the circle: a finger elsewhere on the screen (a child's other
  // hand) does not count.
  function onCircle(touch) {
    const box = hold.getBoundingClientRect();
    const radius = box.width / 2;
    return Math.hypot(touch.clientX - (box.left + radius), touch.clientY - (box.top + box.height / 2)) <= radius;
  }
  const twoOnCircle = (event) => event.touches.length === 2 && [...event.touches].every(onCircle);
  hold.addEventListener("touchstart", (event) => event.preventDefault());
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    gate.addEventListener(type, (event) => holding(twoOnCircle(event)));
  }
  gate.addEventListener("touchcancel", () => holding(false));
  hold.addEventListener("mousedown", () => holding(true));
  hold.addEventListener("mouseup", () => holding(false));
  hold.addEventListener("mouseleave", () => holding(false));
  gate.querySelector(".close").addEventListener("click", closeGate);

  gate.querySelector(".send").addEventListener("click", async () => {
    const file = picture;
    closeGate();
    if (!file) return;
    try {
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        await navigator.share({ files: [file] });
      } else {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(file);
        link.download = file.name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      }
      Pellwick.entryPoint("saveShareCallback");
    } catch (error) {
      Pellwick.log(`share: not shared (${error})`);
    }
  });

  // After the first visit the site is kept for play without a network. The worker is taken on
  // once the page has every file, so it competes with no fetch of the page's and finds them
  // all in the browser's cache.
  function keepOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("service-worker.js").catch((error) => Pellwick.log(`offline: not kept (${error})`));
  }
  // Each start asks the server for a new build (after the first frame, which needs the link
  // more): one found is fetched whole beside the kept one and taken at the next start.
  function checkForUpdate() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.getRegistration()
      .then((registration) => registration && registration.update())
      .then((registration) => registration && Pellwick.log(`offline: update check done${registration.installing ? ", a new build coming" : ""}`))
      .catch((error) => Pellwick.log(`offline: no update check (${error})`));
  }

  window.addEventListener("error", (event) => Pellwick.failed(event.message));
  window.addEventListener("unhandledrejection", (event) => Pellwick.failed(String(event.reason)));

  window.Module = {
    canvas,
    print: (text) => Pellwick.log(text),
    printErr: (text) => Pellwick.log(text),
    setStatus,
    monitorRunDependencies: (left) => { if (left === 0) bar.style.width = "100%"; },
    onAbort: (what) => Pellwick.failed(`the game stopped (${what})`),
    // The kept folder's word: it cannot keep what the game writes, or another page has it.
    progressNotKept: (why) => Pellwick.progressNotKept(why),
  };
})();
