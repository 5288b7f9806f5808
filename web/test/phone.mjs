// The suite's phone: Debian's chromium through puppeteer-core at 390 × 844 with touch, and the
// game read through its scene dump and played with real touch events.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const require = createRequire(resolve(process.env.MADOBE_NPM || '.', 'node_modules') + '/');
const puppeteer = require('puppeteer-core');

export const kPhone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const kCanvas = { width: 1080, height: 1920 };  // the game's own coordinates

export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--lang=ja', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
      '--autoplay-policy=user-gesture-required'],
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// a page at phone size whose console errors land in `errors`
export async function phone(context, errors, { noShare = false } = {}) {
  const page = await context.newPage();
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'ja' });
  await page.emulate({ viewport: kPhone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36' });
  await page.evaluateOnNewDocument(() => {  // a Japanese phone
    Object.defineProperty(Navigator.prototype, 'language', { get: () => 'ja-JP' });
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['ja-JP', 'ja'] });
  });
  if (noShare) {
    await page.evaluateOnNewDocument(() => {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
    });
  }
  if (process.env.MADOBE_CPU_SLOWDOWN) {  // to try the suite as a slow CI machine would run it
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(process.env.MADOBE_CPU_SLOWDOWN) });
  }
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`${page.url()}: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`${page.url()}: ${e}`));
  return page;
}

export async function dump(page) {
  const text = await page.evaluate(() => (window.madobeDumpScene ? window.madobeDumpScene() : null));
  return (text || '').split('\n').filter(Boolean).map((line) => {
    const [path, kinds, x, y, w, h, ...shown] = line.split('\t');
    return { path, kinds, rect: x === '-' ? null : [x, y, w, h].map(Number), text: shown.join('\t') };
  });
}

// the drawn object at `path`; the dump names each object by its shortest unique path, which
// may be longer or shorter than the one asked for
export async function find(page, path) {
  const rows = (await dump(page)).filter((r) => r.rect &&
    (r.path === path || r.path.endsWith('/' + path) || path.endsWith('/' + r.path)));
  return rows.find((r) => r.path === path) || rows[0] || null;
}

export async function waitFor(page, what, test, seconds = 30) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(200)) {
    const found = await test();
    if (found) return found;
  }
  throw new Error(`${what}: not seen within ${seconds} s on ${page.url()}`);
}

// the sill is on screen: its money plate is drawn
export const waitSill = (page, seconds = 60) =>
  waitFor(page, 'the sill', () => find(page, 'money_plate_text'), seconds);

// game coordinates to the page's, through the letterbox the game draws in the canvas
async function toPage(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / kCanvas.width, box.height / kCanvas.height);
  return { x: box.left + (box.width - kCanvas.width * scale) / 2 + x * scale,
    y: box.top + (box.height - kCanvas.height * scale) / 2 + y * scale };
}

// taps the middle of the object once it stands still (a board sliding in is tapped where it stops,
// however slowly the frames come)
export async function tap(page, path) {
  let last = null;
  const found = await waitFor(page, path, async () => {
    const now = await find(page, path);
    const still = now && last && now.rect.every((v, i) => v === last.rect[i]);
    last = now;
    if (!still) await sleep(150);
    return still ? now : null;
  }, 15);
  const [x, y, w, h] = found.rect;
  const p = await toPage(page, x + w / 2, y + h / 2);
  await page.touchscreen.tap(p.x, p.y);
}

export async function drag(page, from, to, seconds) {
  const a = await toPage(page, ...from);
  const b = await toPage(page, ...to);
  await page.touchscreen.touchStart(a.x, a.y);
  const steps = Math.max(2, Math.round(seconds * 30));
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
    await sleep(seconds * 1000 / steps);
  }
  await page.touchscreen.touchEnd();
}

export const shown = async (page, path) => (await find(page, path))?.text ?? null;
