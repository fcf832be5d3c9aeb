// Splits the asset build for the page: node split-assets.js ASSETS_DIR FRONT_LIST OUT_DIR
// OUT_DIR/front gets the files the splash and home screens use (FRONT_LIST, one path a line
// relative to ASSETS_DIR, "#" starting a comment) and the build's lists, preloaded before the
// first frame; OUT_DIR/rest gets every other file, fetched by the page while those screens
// play. The app icons ("web/") are the page's, not the game's. Only what changed is written;
// OUT_DIR/split.stamp is touched when anything was, so the link runs again only then.
"use strict";
const fs = require("fs");
const path = require("path");
const { listFiles } = require("./list-files.js");

const [assetsDir, frontList, outDir] = process.argv.slice(2);
if (!assetsDir || !frontList || !outDir) {
  console.error("usage: node split-assets.js ASSETS_DIR FRONT_LIST OUT_DIR");
  process.exit(2);
}

const lists = ["manifest.tsv", "atlas.tsv"];
const front = new Set(lists);
for (const line of fs.readFileSync(frontList, "utf8").split("\n")) {
  const name = line.replace(/#.*/, "").trim();
  if (name) front.add(name);
}
const all = listFiles(assetsDir).filter((name) => !name.startsWith("web/"));
const missing = [...front].filter((name) => !all.includes(name));
if (missing.length > 0) {
  console.error(`split-assets: ${frontList} names files the asset build lacks: ${missing.join(", ")}`);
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
place("front", all.filter((name) => front.has(name)));
place("rest", all.filter((name) => !front.has(name)));
const stamp = path.join(outDir, "split.stamp");
if (changed || !fs.existsSync(stamp)) fs.writeFileSync(stamp, `${new Date().toISOString()}\n`);
