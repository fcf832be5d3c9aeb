// Finishes the site after the link: node make-site.js SITE_DIR HOST_DIR ICON_DIR SPLIT_DIR
// Copies the page's own files and the app icons in, and the asset files the page fetches after
// the first frame (SPLIT_DIR's "fetched", from split-assets.js) into "assets/", the
// stages (SPLIT_DIR's "stages.json") and every fetched file's size written into the page's
// host; writes the service worker with the list of every file and a version made from their
// contents (a new build's worker differs, so browsers take it as an update), and puts
// precompressed ".br" and ".gz" copies beside every file that shrinks, for a server to send to
// a browser that accepts them.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { listFiles } = require("./list-files.js");
const zlib = require("zlib");

const [siteDir, hostDir, iconDir, splitDir] = process.argv.slice(2);
if (!siteDir || !hostDir || !iconDir || !splitDir) {
  console.error("usage: node make-site.js SITE_DIR HOST_DIR ICON_DIR SPLIT_DIR");
  process.exit(2);
}

// Writes only what changed, so a rebuild leaves the rest (and its compressed copies) alone.
function write(to, bytes) {
  if (fs.existsSync(to) && fs.readFileSync(to).equals(bytes)) return;
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.writeFileSync(to, bytes);
}
const copy = (from, to) => write(to, fs.readFileSync(from));

const compressed = /\.(br|gz)$/;
const assetsDir = path.join(siteDir, "assets");
const fetchedDir = path.join(splitDir, "fetched");
const fetched = new Set(listFiles(fetchedDir));
for (const name of fetched) copy(path.join(fetchedDir, name), path.join(assetsDir, name));
for (const stale of listFiles(assetsDir).filter((name) => !fetched.has(name.replace(compressed, "")))) fs.rmSync(path.join(assetsDir, stale));
const stages = JSON.parse(fs.readFileSync(path.join(splitDir, "stages.json"), "utf8"));
const sizes = Object.fromEntries([...fetched].map((name) => [name, fs.statSync(path.join(fetchedDir, name)).size]));
const host = fs.readFileSync(path.join(hostDir, "pellwick-host.js"), "utf8")
  .replace('["@STAGES@"]', JSON.stringify(stages)).replace('{"@SIZES@": 0}', JSON.stringify(sizes));
write(path.join(siteDir, "pellwick-host.js"), Buffer.from(host));
copy(path.join(hostDir, "manifest.webmanifest"), path.join(siteDir, "manifest.webmanifest"));
for (const name of ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "favicon.png"]) copy(path.join(iconDir, name), path.join(siteDir, name));

const worker = "service-worker.js";
const files = listFiles(siteDir).filter((name) => !compressed.test(name) && name !== worker);
// As the page asks for them.
const urls = files.map((name) => name.split("/").map(encodeURIComponent).join("/"));
const hash = crypto.createHash("sha256");
for (const name of files) hash.update(name).update("\0").update(fs.readFileSync(path.join(siteDir, name)));
const version = hash.digest("hex").slice(0, 16);
const template = fs.readFileSync(path.join(hostDir, worker), "utf8");
const filled = template.replace('"@VERSION@"', JSON.stringify(version)).replace('["@FILES@"]', JSON.stringify(urls));
fs.writeFileSync(path.join(siteDir, worker), filled);

// PNG, Ogg and the like are compressed already; a copy must save at least a twentieth to be kept.
const kWorthIt = 0.95;
for (const name of [...files, worker]) {
  const file = path.join(siteDir, name);
  const bytes = fs.readFileSync(file);
  const made = fs.statSync(file).mtimeMs;
  const encodings = {
    br: () => zlib.brotliCompressSync(bytes, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: bytes.length > 4 << 20 ? 9 : 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gz: () => zlib.gzipSync(bytes, { level: 9 }),
  };
  for (const [suffix, compress] of Object.entries(encodings)) {
    const copyName = `${file}.${suffix}`;
    if (fs.existsSync(copyName) && fs.statSync(copyName).mtimeMs >= made) continue;
    const packed = compress();
    if (packed.length <= bytes.length * kWorthIt) fs.writeFileSync(copyName, packed);
    else fs.rmSync(copyName, { force: true });
  }
}
console.log(`site: version ${version}, ${files.length} files (${fetched.size} fetched after the first frame, in ${stages.length} stages) and the service worker`);
