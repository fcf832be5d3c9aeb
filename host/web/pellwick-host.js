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
  // The asset files the page fetches after the first frame ([path below "assets/", bytes]),
  // filled in by the site's build: the home screen's first, then every other; the splash
  // screen's come in the data file.
  const homeFiles = ["@HOME_FILES@"];
  const restFiles = ["@REST_FILES@"];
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
      fetchRest();
    },

    // The share of a stage's files here ("home", or "all" the game's), whole files only, for
    // the game to wait on before a scene needs them.
    filesArrived(stage = "all") {
      const { written, total } = arrival[stage];
      return total === 0 ? 1 : written / total;
    },

    // While the game waits for a stage's files ("home" or "all"; null: no longer) the loading
    // cover shows how far that stage has come.
    waitForFiles(stage) {
      if (stage === arrival.waiting) return;
      arrival.waiting = stage;
      loading.style.display = stage ? "" : "none";
      showArrival();
    },

    // The browser keeps nothing (no IndexedDB, or one that refuses): a parent is told once, as
    // the game appears.
    progressNotKept() {
      notKeptNote.asked = true;
      if (Pellwick.firstFrameMs !== null) showNotKept();
    },

    // Before the first frame nothing plays: the cover offers to load the page again.
    failed(reason) {
      Pellwick.log(`load: ${reason}`);
      if (Pellwick.firstFrameMs === null) loading.classList.add("failed");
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

  const notKeptNote = { asked: false, shown: false };
  function showNotKept() {
    if (notKeptNote.shown) return;
    notKeptNote.shown = true;
    notKept.querySelector("span").textContent = notKeptLines[Pellwick.languageCode()] || notKeptLines.en;
    notKept.classList.add("shown");
    setTimeout(() => notKept.classList.remove("shown"), kNotKeptSeconds * 1000);
  }

  // Loading: the data file's progress drives the bar.
  function setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (progress) bar.style.width = `${(100 * Number(progress[1])) / Number(progress[2])}%`;
  }

  // The other files, fetched a few at a time while the game plays, stage by stage, and written
  // into the game's folder whole; one that fails is tried again, later and later. Each stage
  // counts the bytes written whole and those received so far; "all" counts the home stage's too.
  const bytes = (files) => files.reduce((sum, [, size]) => sum + size, 0);
  const arrival = {
    home: { written: 0, received: 0, total: bytes(homeFiles) },
    all: { written: 0, received: 0, total: bytes(homeFiles) + bytes(restFiles) },
    waiting: null,
    started: false,
  };
  // The bar moves with the bytes as they come, not file by file.
  function showArrival() {
    if (!arrival.waiting) return;
    const { received, total } = arrival[arrival.waiting];
    bar.style.width = `${100 * (total === 0 ? 1 : Math.min(1, received / total))}%`;
  }
  async function fetchOne(name, size, counts) {
    const url = `assets/${name.split("/").map(encodeURIComponent).join("/")}`;
    for (let attempt = 0; ; attempt++) {
      let received = 0;
      try {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`status ${response.status}`);
        const chunks = [];
        const reader = response.body.getReader();
        for (let part; !(part = await reader.read()).done;) {
          chunks.push(part.value);
          received += part.value.length;
          for (const count of counts) count.received += part.value.length;
          showArrival();
        }
        const bytes = new Uint8Array(await new Blob(chunks).arrayBuffer());
        const file = `/assets/${name}`;
        Module.FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        Module.FS.writeFile(file, bytes);
        for (const count of counts) count.written += size;
        return;
      } catch (error) {
        for (const count of counts) count.received -= received;
        const wait = kRetrySeconds[Math.min(attempt, kRetrySeconds.length - 1)];
        Pellwick.log(`load: ${name} not fetched (${error}); again in ${wait} s`);
        await new Promise((resolve) => setTimeout(resolve, wait * 1000));
      }
    }
  }
  // A stage starts once the one before is whole, so the home screen's files have the link
  // to themselves.
  async function fetchStage(files, counts) {
    const queue = [...files];
    const worker = async () => {
      for (let next; (next = queue.shift());) await fetchOne(...next, counts);
    };
    await Promise.all(Array.from({ length: kFetchesAtOnce }, worker));
  }
  async function fetchRest() {
    if (arrival.started) return;
    arrival.started = true;
    await fetchStage(homeFiles, [arrival.home, arrival.all]);
    await fetchStage(restFiles, [arrival.all]);
    keepOffline();
  }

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
    resting = document.hidden || gate.classList.contains("open") || getComputedStyle(turn).display !== "none";
    Module.ccall("pellwick_rest", null, ["number"], [resting ? 1 : 0]);
  }
  window.addEventListener("resize", rest);

  // The phone's back button is the game's back key: the page keeps one history entry of its
  // own above the one it was opened at, and takes it again whenever the game stays. It is
  // taken at a touch, as browsers skip entries a page adds without one.
  const back = { guarded: false, asked: false, leaving: false };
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

  loading.querySelector(".retry").addEventListener("click", () => location.reload());
  window.addEventListener("error", (event) => Pellwick.failed(event.message));
  window.addEventListener("unhandledrejection", (event) => Pellwick.failed(String(event.reason)));

  window.Module = {
    canvas,
    print: (text) => Pellwick.log(text),
    printErr: (text) => Pellwick.log(text),
    setStatus,
    monitorRunDependencies: (left) => { if (left === 0) bar.style.width = "100%"; },
    onAbort: (what) => Pellwick.failed(`the game stopped (${what})`),
  };
})();
