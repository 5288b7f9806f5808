// The site's numbers in Debian's chromium (headless, swiftshader) at 390 × 844: the download
// size, the time from navigation to the sill's first frame, cold and on a cached second visit,
// and the frames of a heavy moment (a returning player's ten full cacti watered, then a sale).
//   node web/bench.mjs SITE [SAVE]      SAVE: a save.sqlite3 with the ten cacti
import { readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { serve } from './serve.mjs';
import { find, launch, phone, shown, sleep, waitFor } from './test/phone.mjs';

const site = resolve(process.argv[2] || 'build-web/site');
const save = process.argv[3];
const mb = (n) => (n / 1e6).toFixed(2);

const files = ['madobe.wasm', 'madobe.data', 'madobe.js', 'index.html', 'madobe-page.js'];
let raw = 0;
let packed = 0;
console.log('file\traw MB\tgzip MB');
for (const f of files) {
  const bytes = readFileSync(join(site, f));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${f}\t${mb(bytes.length)}\t${mb(gz)}`);
}
console.log(`total\t${mb(raw)}\t${mb(packed)}\t(target <= 12 raw, <= 6 gzip)`);

const server = await serve(site, 0, { '/bench/': resolve(import.meta.dirname, 'test') });
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
const errors = [];

// navigation start to the first frame with the sill's money plate drawn
async function toSill(page, target) {
  await page.goto(target);
  await waitFor(page, 'the sill', () => find(page, 'money_plate_text'), 60);
  return page.evaluate(() => performance.now());
}

const runs = 3;
const cold = [];
const cached = [];
for (let i = 0; i < runs; ++i) {
  const context = await browser.createBrowserContext();
  const page = await phone(context, errors);
  cold.push(await toSill(page, url));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  cached.push(await toSill(page, url));
  await context.close();
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
console.log(`first sill frame, cold:   median ${(median(cold) / 1000).toFixed(2)} s of ${cold.map((t) => (t / 1000).toFixed(2)).join(', ')} (target <= 3 s)`);
console.log(`first sill frame, cached: median ${(median(cached) / 1000).toFixed(2)} s of ${cached.map((t) => (t / 1000).toFixed(2)).join(', ')} (target <= 1.5 s)`);

if (save) {
  // the returning player's save goes into the page's folder once IndexedDB has been read
  const context = await browser.createBrowserContext();
  const page = await phone(context, errors);
  await page.evaluateOnNewDocument((base64) => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (m) => {
        module = m;
        m.preRun.push(() => {  // runs before the page's own, so it sees the first read
          const sync = FS.syncfs.bind(FS);
          let placed = false;
          FS.syncfs = (populate, done) => sync(populate, (err) => {
            if (populate === true && !placed) {
              placed = true;
              FS.writeFile('/save/save.sqlite3', Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
            }
            done(err);
          });
        });
      },
    });
  }, readFileSync(save).toString('base64'));
  await page.goto(url + '?script=bench/heavy.script');
  await waitFor(page, 'the sill', () => find(page, 'money_plate_text'), 60);
  const cacti = await shown(page, 'count_plate_text');
  const frames = await page.evaluate(() => new Promise((resolve) => {
    const gaps = [];
    let last = performance.now();
    const step = (now) => {
      gaps.push(now - last);
      last = now;
      if (window.madobeScriptState() === 'playing') requestAnimationFrame(step);
      else resolve({ gaps, state: window.madobeScriptState() });
    };
    requestAnimationFrame(step);
  }));
  const g = frames.gaps.slice(1).sort((a, b) => a - b);
  const mean = g.reduce((a, b) => a + b, 0) / g.length;
  console.log(`heavy frames (${cacti} on the sill, watering, a sale; script ${frames.state}): ${g.length} frames, ` +
    `mean ${mean.toFixed(1)} ms, p99 ${g[Math.floor(g.length * 0.99)].toFixed(1)} ms, max ${g[g.length - 1].toFixed(1)} ms`);
  await context.close();
}
if (errors.length) console.log('console errors:\n' + errors.join('\n'));
await browser.close();
server.close();
