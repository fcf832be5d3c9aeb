// Finishes the site after the link: node make-site.js SITE_DIR HOST_DIR ICON_DIR
// Copies the page's own files and the app icons in, writes the service worker with the list of
// files and a version made from their contents (a new build's worker differs, so browsers take
// it as an update), and puts precompressed ".br" and ".gz" copies beside every file that
// shrinks, for a server to send to a browser that accepts them.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [siteDir, hostDir, iconDir] = process.argv.slice(2);
if (!siteDir || !hostDir || !iconDir) {
  console.error("usage: node make-site.js SITE_DIR HOST_DIR ICON_DIR");
  process.exit(2);
}

// Copies only what changed, so a rebuild leaves the rest (and its compressed copies) alone.
function copy(from, to) {
  const bytes = fs.readFileSync(from);
  if (fs.existsSync(to) && fs.readFileSync(to).equals(bytes)) return;
  fs.writeFileSync(to, bytes);
}

for (const name of ["pellwick-host.js", "manifest.webmanifest"]) copy(path.join(hostDir, name), path.join(siteDir, name));
for (const name of ["icon-192.png", "icon-512.png", "favicon.png"]) copy(path.join(iconDir, name), path.join(siteDir, name));

const compressed = /\.(br|gz)$/;
const worker = "service-worker.js";
const files = fs.readdirSync(siteDir).filter((name) => !compressed.test(name) && name !== worker).sort();
const hash = crypto.createHash("sha256");
for (const name of files) hash.update(name).update("\0").update(fs.readFileSync(path.join(siteDir, name)));
const version = hash.digest("hex").slice(0, 16);
const template = fs.readFileSync(path.join(hostDir, worker), "utf8");
const filled = template.replace('"@VERSION@"', JSON.stringify(version)).replace('["@FILES@"]', JSON.stringify(files));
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
console.log(`site: version ${version}, ${files.length} files and the service worker`);
