// Splits the asset build for the page: node split-assets.js ASSETS_DIR STAGE_LIST OUT_DIR
// STAGE_LIST names files relative to ASSETS_DIR, one a line under "[splash]" and "[home]", "#"
// starting a comment. OUT_DIR/splash gets the splash screen's files and the build's lists,
// preloaded before the first frame; OUT_DIR/home the home screen's, fetched first after it;
// OUT_DIR/rest every other file, fetched next. The app icons ("web/") are the page's, not the
// game's. Only what changed is written; OUT_DIR/split.stamp is touched when anything was, so
// the link and the site's finish run again only then.
"use strict";
const fs = require("fs");
const path = require("path");
const { listFiles } = require("./list-files.js");

const [assetsDir, stageList, outDir] = process.argv.slice(2);
if (!assetsDir || !stageList || !outDir) {
  console.error("usage: node split-assets.js ASSETS_DIR STAGE_LIST OUT_DIR");
  process.exit(2);
}

const stages = { splash: new Set(["manifest.tsv", "atlas.tsv"]), home: new Set() };
let stage = null;
for (const line of fs.readFileSync(stageList, "utf8").split("\n")) {
  const name = line.replace(/#.*/, "").trim();
  const section = /^\[(\w+)\]$/.exec(name);
  if (section) {
    stage = stages[section[1]];
    if (!stage) {
      console.error(`split-assets: ${stageList} names a stage there is not: ${name}`);
      process.exit(1);
    }
  } else if (name && !stage) {
    console.error(`split-assets: ${stageList} names ${name} before any stage`);
    process.exit(1);
  } else if (name) {
    stage.add(name);
  }
}
const all = listFiles(assetsDir).filter((name) => !name.startsWith("web/"));
const missing = [...stages.splash, ...stages.home].filter((name) => !all.includes(name));
if (missing.length > 0) {
  console.error(`split-assets: ${stageList} names files the asset build lacks: ${missing.join(", ")}`);
  process.exit(1);
}

let changed = false;
function place(part, names) {
  const dir = path.join(outDir, part);
  for (const name of names) {
    const from = path.join(assetsDir, name);
    const to = path.join(dir, name);
    const bytes = fs.readFileSync(from);
    if (fs.existsSync(to) && fs.readFileSync(to).equals(bytes)) continue;
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.writeFileSync(to, bytes);
    changed = true;
  }
  const kept = new Set(names);
  for (const stale of listFiles(dir).filter((name) => !kept.has(name))) {
    fs.rmSync(path.join(dir, stale));
    changed = true;
  }
}
place("splash", all.filter((name) => stages.splash.has(name)));
place("home", all.filter((name) => stages.home.has(name) && !stages.splash.has(name)));
place("rest", all.filter((name) => !stages.splash.has(name) && !stages.home.has(name)));
const stamp = path.join(outDir, "split.stamp");
if (changed || !fs.existsSync(stamp)) fs.writeFileSync(stamp, `${new Date().toISOString()}\n`);
