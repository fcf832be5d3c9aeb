// Lighthouse's audit of the browser build as a phone sees it (its mobile preset: a mid-range
// phone on a 1.6 Mbit/s, 150 ms link, simulated), served from a local port:
//   node audit.js SITE_DIR [REPORT_DIR]
// Prints each category's score and the audits that fall short; fails below the goals
// (performance 90, accessibility and SEO 100). The report (HTML and JSON) goes to REPORT_DIR.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve } = require("../../host/web/serve.js");

const kGoals = { performance: 90, accessibility: 100, seo: 100, "best-practices": 0 };

async function main() {
  const [siteDir, reportDir] = process.argv.slice(2);
  if (!siteDir) {
    console.error("usage: node audit.js SITE_DIR [REPORT_DIR]");
    process.exit(2);
  }
  const { default: lighthouse } = await import("lighthouse");
  const chromeLauncher = await import("chrome-launcher");
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.PELLWICK_CHROMIUM || "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  let failed = false;
  try {
    const result = await lighthouse(url, { port: chrome.port, output: "html", logLevel: "error",
      onlyCategories: Object.keys(kGoals) });
    const { categories, audits } = result.lhr;
    for (const [name, goal] of Object.entries(kGoals)) {
      const score = Math.round(100 * (categories[name].score ?? 0));
      const short = score < goal;
      failed ||= short;
      console.log(`${short ? "FAIL" : "ok  "} ${name} ${score}${goal ? ` (goal ${goal})` : ""}`);
      for (const ref of categories[name].auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`       ${audit.id}: ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ""}`);
        }
      }
    }
    for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"]) {
      console.log(`     ${id}: ${audits[id].displayValue}`);
    }
    if (reportDir) {
      fs.mkdirSync(reportDir, { recursive: true });
      fs.writeFileSync(path.join(reportDir, "lighthouse.html"), result.report);
      fs.writeFileSync(path.join(reportDir, "lighthouse.json"), JSON.stringify(result.lhr, null, 1));
    }
  } finally {
    await chrome.kill();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
