// The build's file listing, shared by the scripts that split the assets and finish the site.
"use strict";
const fs = require("fs");
const path = require("path");

// Every file below `dir`, as paths relative to it with "/" between folders, sorted.
function listFiles(dir, prefix = "") {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return listFiles(path.join(dir, entry.name), `${name}/`);
    return entry.isFile() ? [name] : [];
  }).sort();
}

module.exports = { listFiles };
