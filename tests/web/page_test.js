// The web page in Debian's headless Chromium at a phone's landscape viewport with touch:
// it loads, the game reaches its main menu, a tap dismisses the privacy note, the note stays
// dismissed after a reload (preferences in the browser's storage), a picture is drawn, and
// the built-in player reaches the same scene as the desktop run.
//
// usage: node page_test.js WEB_DIR ROUTE EXPECTED_SCENE [SHOTS_DIR]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [webDir, route, expectedScene, shotsDir] = process.argv.slice(2);
if (!webDir || !route || expectedScene === undefined) {
  console.error('usage: node page_test.js WEB_DIR ROUTE EXPECTED_SCENE [SHOTS_DIR]');
  process.exit(2);
}
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               isLandscape: true};
const DOWNLOAD_BUDGET = 2 * 1000 * 1000;  // bytes, all of the page's files gzipped
const STEP_SECONDS = 90;  // each wait; the whole test is bounded by the caller's timeout too

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

// The page's files over plain HTTP on 127.0.0.1, on a port the system picks.
function serve(dir) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(dir, name || 'index.html');
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) ||
        fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The game's output lines on one page, and a way to wait for one of them.
function watchLines(page) {
  const lines = [];
  const waiters = [];
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    for (const w of waiters.slice()) {
      if (w.test(text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(text);
      }
    }
  });
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  return {
    lines,
    waitFor(pattern, seconds = STEP_SECONDS) {
      const test = (t) => (pattern instanceof RegExp ? pattern.test(t) : t.includes(pattern));
      const seen = lines.find(test);
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve) => {
        const w = {test, resolve};
        waiters.push(w);
        setTimeout(() => {
          const i = waiters.indexOf(w);
          if (i >= 0) waiters.splice(i, 1);
          resolve(null);
        }, seconds * 1000);
      });
    },
    clear() { lines.length = 0; },
  };
}

// How many distinct colours a screenshot has (a blank or black page has one or two).
async function colourCount(browser, png) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      return seen.size;
    }, Buffer.from(png).toString('base64'));
  } finally {
    await page.close();
  }
}

// Where a point of the game's 3:2 picture is on the page: the picture is letterboxed in
// the viewport. fx, fy are fractions of the picture from its top left.
function pictureSpot(fx, fy) {
  const w = Math.min(PHONE.width, PHONE.height * 1.5), h = w / 1.5;
  return {x: (PHONE.width - w) / 2 + fx * w, y: (PHONE.height - h) / 2 + fy * h};
}

// The page after the game has ended: its canvas gone, its play-again button shown.
async function endedLook(page) {
  return page.evaluate(() =>
      getComputedStyle(document.getElementById('canvas')).display === 'none' &&
      getComputedStyle(document.getElementById('again')).display !== 'none');
}

async function newPhonePage(context) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  return page;
}

async function main() {
  const files = fs.readdirSync(webDir);
  const gzipped = files.reduce(
      (sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(webDir, f)), {level: 9}).length, 0);
  check(gzipped < DOWNLOAD_BUDGET,
        `the whole download is ${gzipped} bytes gzipped (under ${DOWNLOAD_BUDGET})`);
  const server = await serve(path.resolve(webDir));
  const base = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-web-test-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args,
                                      userDataDir: profile, protocolTimeout: STEP_SECONDS * 1000});
    const context = browser.defaultBrowserContext();

    // A first launch: the main menu with the privacy note up.
    let page = await newPhonePage(context);
    let out = watchLines(page);
    // The game's data held back a moment: meanwhile the page shows its loading bar.
    const pass = (req) => req.continue().catch(() => {});
    const holdData = (req) => {
      if (req.url().endsWith('/index.data')) setTimeout(() => pass(req), 1500);
      else pass(req);
    };
    await page.setRequestInterception(true);
    page.on('request', holdData);
    await page.goto(`${base}?args=--trace`, {waitUntil: 'domcontentloaded',
                                             timeout: STEP_SECONDS * 1000});
    const loadingShown = await page.$eval('#loading', (e) => getComputedStyle(e).display !== 'none' &&
                                                            e.getBoundingClientRect().width > 0);
    check(loadingShown, 'while it loads the page shows its loading bar');
    check(await out.waitFor('scene 0 0.MainMenu loaded'), 'the page loads and reaches scene 0');
    check(await out.waitFor('privacy panel up (first launch)'), 'the privacy note is up on a first launch');
    const loadingHidden = await page.$eval('#loading', (e) => getComputedStyle(e).display === 'none');
    check(loadingHidden, 'the loading bar has given way to the game');
    await new Promise((r) => setTimeout(r, 1500));  // the note has faded in
    const shot = await page.screenshot({type: 'png'});
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-privacy.png'), shot);
    const colours = await colourCount(browser, shot);
    check(colours > 20, `a screenshot of the page is a picture (${colours} colours)`);

    // A tap on the note's OK button (centre, near its foot) dismisses it.
    const ok = pictureSpot(0.5, 0.79);
    await page.touchscreen.tap(ok.x, ok.y);
    check(await out.waitFor('privacy panel dismissed', 10), 'a tap dismisses the privacy note');
    const stored = await page.waitForFunction(() => Module.storedCopies > 0 && !Module.storing,
                                              {timeout: 10000}).then(() => true, () => false);
    check(stored, 'the preferences are copied into the browser\'s storage');
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-menu.png'), await page.screenshot());

    // The browser's back is the game's back key: the main menu asks whether to leave, and
    // leaving shows the page's play-again button instead of a dark canvas.
    await page.evaluate(() => history.back());
    await new Promise((r) => setTimeout(r, 1500));  // the question has popped open
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-back.png'), await page.screenshot());
    check(page.url().startsWith(base), 'the browser\'s back keeps the game on the page');
    const leave = pictureSpot(0.386, 0.586);
    await page.touchscreen.tap(leave.x, leave.y);
    const quit = await page.waitForFunction(() => window.scoopExitCode !== undefined,
                                            {timeout: 10000}).then(() => true, () => false);
    check(quit, 'back, then the leave button, ends the game');
    check(await endedLook(page), 'a game that was left shows the play-again button, not a dark canvas');
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-left.png'), await page.screenshot());

    // A reload: the note stays dismissed.
    page.off('request', holdData);
    await page.setRequestInterception(false);
    out.clear();
    await page.reload({waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    check(await out.waitFor('scene 0 0.MainMenu loaded'), 'the reloaded page reaches scene 0');
    await new Promise((r) => setTimeout(r, 1000));
    check(!out.lines.some((l) => l.includes('privacy panel up')),
          'after a reload the privacy note stays dismissed (preferences kept)');
    await page.close();

    // The built-in player, in a fresh profile of its own, as on the desktop.
    const fresh = await browser.createBrowserContext();
    page = await newPhonePage(fresh);
    out = watchLines(page);
    const playArgs = encodeURIComponent(`--autoplay --route ${route}`);
    await page.goto(`${base}?args=${playArgs}`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    const reached = await out.waitFor(/^autoplay: reached scene/, 180);
    const stuck = out.lines.find((l) => l.startsWith('autoplay: stuck'));
    check(!stuck && (reached || '').startsWith(`autoplay: reached scene ${expectedScene} `),
          `the autoplay reaches scene ${expectedScene} as on the desktop (${stuck || reached || 'no verdict'})`);
    await page.waitForFunction(() => window.scoopExitCode !== undefined, {timeout: 10000})
        .catch(() => {});
    check(await page.evaluate(() => window.scoopExitCode) === 0,
          'the page is told the player\'s verdict: exit code 0');
    check(await endedLook(page), 'when the run ends the page shows its play-again button');
    if (failed) console.log('page output:\n  ' + out.lines.slice(-40).join('\n  '));
    await fresh.close();
  } catch (e) {
    check(false, 'the browser test ran to its end: ' + e.message);
  } finally {
    if (browser) {
      // Closed, and its process gone, before its profile is removed (else it writes on).
      const proc = browser.process();
      await browser.close().catch(() => {});
      if (proc && proc.exitCode === null && proc.signalCode === null) {
        await new Promise((r) => {
          proc.once('exit', r);
          setTimeout(r, 10000);
        });
      }
    }
    server.close();
    for (let i = 0; i < 10 && fs.existsSync(profile); ++i) {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 3});
      if (fs.existsSync(profile)) await new Promise((r) => setTimeout(r, 300));
    }
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
