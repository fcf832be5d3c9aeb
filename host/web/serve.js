// Serves a folder of static files on the loopback address: node serve.js DIR [PORT]. Port 0
// (the default) takes a free one; the address is printed as "serving http://127.0.0.1:PORT/".
// A file's precompressed copy beside it ("NAME.br", "NAME.gz") is sent instead to a browser
// that accepts its encoding. Every answer is revalidated (an ETag per file sent), so the
// service worker's copy of a first visit costs no second download.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
// Best first.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

// The best encoding the request accepts (a "q=0" refuses one), or nothing.
function accepted(request) {
  const offered = new Set();
  for (const part of String(request.headers["accept-encoding"] || "").split(",")) {
    const [name, ...params] = part.split(";").map((word) => word.trim().toLowerCase());
    const weight = params.find((param) => param.startsWith("q="));
    if (!weight || Number(weight.slice(2)) > 0) offered.add(name);
  }
  return encodings.find(([name]) => offered.has(name));
}

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    const name = decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname);
    const file = path.resolve(root, `.${name}`);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const headers = {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      Vary: "Accept-Encoding",
    };
    const send = (name, encoding) => fs.stat(name, (missing, stat) => {
      if ((missing || !stat.isFile()) && encoding) {
        send(file, null);
        return;
      }
      if (missing || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const tag = `"${stat.size.toString(36)}-${Math.round(stat.mtimeMs).toString(36)}${encoding ? `-${encoding}` : ""}"`;
      const sent = { ...headers, ETag: tag, ...(encoding ? { "Content-Encoding": encoding } : {}) };
      if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, sent).end();
        return;
      }
      fs.readFile(name, (error, bytes) => {
        if (error) {
          response.writeHead(500).end();
          return;
        }
        response.writeHead(200, sent);
        response.end(request.method === "HEAD" ? undefined : bytes);
      });
    });
    const encoding = accepted(request);
    if (encoding) send(file + encoding[1], encoding[0]);
    else send(file, null);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.js DIR [PORT]");
    process.exit(2);
  }
  serve(folder, Number(port || 0)).then((server) => {
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
  });
}
