// Splits the asset build for the page: node split-assets.js ASSETS_DIR STAGE_LIST OUT_DIR
// STAGE_LIST names files relative to ASSETS_DIR, one a line under a "[stage]" heading, "#"
// starting a comment; the stages stand in the order the page fetches them. OUT_DIR/splash gets
// the "[splash]" stage's files and the build's lists, preloaded before the first frame;
// OUT_DIR/fetched every other file, fetched after it; OUT_DIR/stages.json the later stages in
// order, each [name, [files]] (a file may stand in several), then ["rest", [every file no
// stage names]]. The app icons ("web/") are the page's, not the game's. Only what changed is
// written; OUT_DIR/split.stamp is touched when anything was, so the link and the site's finish
// run again only then.
"use strict";
const fs = require("fs");
const path = require("path");
const { listFiles } = require("./list-files.js");

const [assetsDir, stageList, outDir] = process.argv.slice(2);
if (!assetsDir || !stageList || !outDir) {
  console.error("usage: node split-assets.js ASSETS_DIR STAGE_LIST OUT_DIR");
  process.exit(2);
}
const fail = (message) => {
  console.error(`split-assets: ${stageList} ${message}`);
  process.exit(1);
};

const stages = new Map([["splash", new Set(["manifest.tsv", "atlas.tsv"])]]);
let stage = null;
for (const line of fs.readFileSync(stageList, "utf8").split("\n")) {
  const name = line.replace(/#.*/, "").trim();
  const section = /^\[([\w-]+)\]$/.exec(name);
  if (section) {
    if (section[1] === "rest" || (stages.has(section[1]) && section[1] !== "splash")) fail(`names the stage ${section[1]} twice or the rest`);
    if (!stages.has(section[1])) stages.set(section[1], new Set());
    stage = stages.get(section[1]);
  } else if (name && !stage) {
    fail(`names ${name} before any stage`);
  } else if (name) {
    stage.add(name);
  }
}
const all = listFiles(assetsDir).filter((name) => !name.startsWith("web/"));
const missing = [...stages.values()].flatMap((names) => [...names]).filter((name) => !all.includes(name));
if (missing.length > 0) fail(`names files the asset build lacks: ${[...new Set(missing)].join(", ")}`);

let changed = false;
function write(to, bytes) {
  if (fs.existsSync(to) && fs.readFileSync(to).equals(bytes)) return;
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.writeFileSync(to, bytes);
  changed = true;
}
function place(part, names) {
  const dir = path.join(outDir, part);
  for (const name of names) write(path.join(dir, name), fs.readFileSync(path.join(assetsDir, name)));
  const kept = new Set(names);
  for (const stale of listFiles(dir).filter((name) => !kept.has(name))) {
    fs.rmSync(path.join(dir, stale));
    changed = true;
  }
}
const splash = stages.get("splash");
stages.delete("splash");
const staged = new Set([...stages.values()].flatMap((names) => [...names]));
const later = [...stages].map(([name, names]) => [name, [...names].filter((file) => !splash.has(file))]);
later.push(["rest", all.filter((name) => !splash.has(name) && !staged.has(name))]);
place("splash", all.filter((name) => splash.has(name)));
place("fetched", all.filter((name) => !splash.has(name)));
write(path.join(outDir, "stages.json"), Buffer.from(`${JSON.stringify(later, null, 1)}\n`));
const stamp = path.join(outDir, "split.stamp");
if (changed || !fs.existsSync(stamp)) fs.writeFileSync(stamp, `${new Date().toISOString()}\n`);
