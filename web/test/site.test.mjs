// The site in Debian's chromium at phone size, against a static server on 127.0.0.1. The cases
// follow one player: a first launch, a sale by touch, a reload, an offline reload, a share, a
// second tab; the console must stay free of errors throughout.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../serve.mjs';
import { drag, find, launch, phone, shown, sleep, tap, waitFor, waitSill } from './phone.mjs';

const site = resolve(process.env.MADOBE_SITE || 'build-web/site');
const mounts = { '/test/': resolve(import.meta.dirname) };
const errors = [];
let server, port, browser, context, page;

async function startServer() {
  server = await serve(site, port || 0, mounts);
  port = server.address().port;
}
const stopServer = () => new Promise((ok) => { server.closeAllConnections(); server.close(ok); });
const url = (query = '') => `http://127.0.0.1:${port}/${query}`;
// the money plate as a number of yen, once it has stopped counting
async function money(p) {
  const read = async () => Number((await shown(p, 'money_plate_text')).replace(/[^0-9]/g, ''));
  for (let last = await read(); ; ) {
    await sleep(700);
    const now = await read();
    if (now === last) return now;
    last = now;
  }
}

before(async () => {
  await startServer();
  browser = await launch();
  context = await browser.createBrowserContext();
  page = await phone(context, errors);
});

after(async () => {
  await browser?.close();
  if (server?.listening) await stopServer();
});

test('the page shows the sill', async () => {
  await page.goto(url());
  await waitSill(page);
  const wall = await find(page, 'wall');
  assert.deepEqual(wall.rect, [0, 0, 1080, 1920], 'the whole sill is drawn');
  // the canvas fills the phone's screen and the page cannot scroll
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.width, r.height, document.scrollingElement.scrollHeight];
  });
  assert.deepEqual(box, [390, 844, 844]);
  assert.ok(await find(page, 'howto/close'), 'a first launch opens the how-to page');
});

test('a script sows and sells through real touch events', async () => {
  await tap(page, 'howto/close');
  await sleep(500);
  await tap(page, 'menu');
  await sleep(1000);
  await tap(page, 'menuboad/sow');
  await sleep(500);
  await tap(page, 'tanemaki/row0');  // 金鯱 for 10 yen: its seed lies on the pot's rim
  await sleep(1000);
  await drag(page, [540, 930], [540, 800], 0.5);  // onto the soil
  await waitFor(page, 'a small cactus', () => find(page, 'plant0/saboten'), 30);
  // half a day later, as a script's clock says, the sill opens again with the cactus grown
  await page.evaluate(() => window.madobeKeep());
  await page.goto(url('?script=test/later.script'));
  await waitSill(page);
  await waitFor(page, 'the script', () => page.evaluate(() => window.madobeScriptState() === 'finished'), 10);
  await tap(page, 'menu');
  await sleep(1000);
  await tap(page, 'menuboad/water');
  await sleep(5500);
  const before = await money(page);
  await waitFor(page, 'the grown cactus', () => find(page, 'plant0/saboten'), 10);
  // the watering may still hold the sill on a slow machine: tap until the cactus panel opens
  await waitFor(page, 'the cactus panel', async () => {
    await tap(page, 'plant0/saboten');
    await sleep(800);
    return find(page, 'action/uru');
  }, 20);
  assert.match(await shown(page, 'action/sells'), /売却価格：\d+円/);
  await tap(page, 'action/uru');
  await waitFor(page, 'the sale', async () => (await money(page)) > before, 10);
  await page.evaluate(() => window.madobeKeep());
});

test('a reload keeps the sill', async () => {
  const had = await money(page);
  await page.goto(url());  // the same page without the script
  await waitSill(page);
  assert.equal(await money(page), had);
  assert.equal(await find(page, 'howto/close'), null, 'not a first launch any more');
});

test('sound pauses while the tab is hidden', async () => {
  const hide = (state) => page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
  await waitFor(page, 'the sound', async () => (await sound()) === 'running', 10);
  await hide('hidden');
  await waitFor(page, 'the sound paused', async () => (await sound()) === 'suspended', 5);
  await hide('visible');
  await waitFor(page, 'the sound back', async () => (await sound()) === 'running', 5);
});

test('an offline reload opens through the service worker', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(page, 'the service worker', () => page.evaluate(() => !!navigator.serviceWorker.controller), 20);
  const had = await money(page);
  await stopServer();
  await page.setOfflineMode(true);
  try {
    await page.reload();
    await waitSill(page);
    assert.equal(await money(page), had);
  } finally {
    await page.setOfflineMode(false);
    await startServer();
  }
});

test('a share falls back to a download without Web Share', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'madobe-downloads-'));
  try {
    const sharing = await phone(context, errors, { noShare: true });
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, browserContextId: context.id });
    await page.close();  // one tab on the sill
    page = sharing;
    await page.goto(url());
    await waitSill(page);
    assert.equal(await page.evaluate(() => 'share' in navigator), false);
    await tap(page, 'menu');
    await sleep(1000);
    await tap(page, 'menuboad/share');
    const file = await waitFor(page, 'the downloaded picture',
      () => readdirSync(folder).find((f) => /^madobe-.*\.png$/.test(f)), 15);
    assert.deepEqual([...readFileSync(join(folder, file)).subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    await waitFor(page, 'the share sheet', async () => /ほぞんしました/.test((await shown(page, 'share/board/saved')) || ''), 10);
    // the sheet names the browser's downloads in the player's words, not a path of the page's
    assert.ok((await shown(page, 'share/board/saved')).startsWith('がぞうを ほぞんしました\\nダウンロード/\\nmadobe-'),
      await shown(page, 'share/board/saved'));
    assert.equal(await find(page, 'open_folder'), null, 'a page cannot open the downloads folder');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('a second tab does not take the save', async () => {
  const had = await money(page);
  const second = await phone(context, errors);
  await second.goto(url());
  await waitFor(second, 'the word that the sill is open elsewhere',
    () => second.evaluate(() => window.madobeWaiting === true), 20);
  assert.match(await second.$eval('#note', (n) => n.textContent), /ほかのタブで ひらいています/);
  assert.equal(await second.evaluate(() => typeof window.Module), 'undefined', 'the game does not start');
  // once the first tab is gone the second one opens the same sill
  await page.close();
  page = second;
  await waitSill(page);
  assert.equal(await money(page), had);
});

test('no errors in the console', () => {
  assert.deepEqual(errors, []);
});
