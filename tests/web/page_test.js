// The web page in Debian's headless Chromium at a phone's landscape viewport with touch,
// served as `./run web --serve` serves it (nginx, packaging/web/serve.sh): it loads, the game
// reaches its main menu, a tap dismisses the privacy note, the note stays dismissed after a
// reload (preferences in the browser's storage), a picture is drawn, the built-in player
// reaches the same scene as the desktop run, and again with the network gone (the service
// worker's copy); a rebuild is picked up whole; an upright phone sees the turn picture; the
// files go compressed with the right headers. A second browser with the real rule that sound
// starts only after a tap plays a touch-only phone: one download for a first visit, the sound
// from the first tap, quiet and resting while not seen or upright, the back entry pushed at
// the tap. It prints the page's timings and bytes on the wire for the record (not checked
// against a time).
//
// usage: node page_test.js WEB_DIR RAW_DIR ROUTE EXPECTED_SCENE [SHOTS_DIR]
//   RAW_DIR  the compiler's page (build/web-build), for the rebuild check
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webDir, rawDir, route, expectedScene, shotsDir] = process.argv.slice(2);
if (!webDir || !rawDir || !route || expectedScene === undefined) {
  console.error('usage: node page_test.js WEB_DIR RAW_DIR ROUTE EXPECTED_SCENE [SHOTS_DIR]');
  process.exit(2);
}
const SOURCE = path.resolve(__dirname, '..', '..');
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

// A port nobody listens on (the system picks it; nginx is then told to take it).
function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer();
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The page served by the project's own serving script, as `./run web --serve` does.
async function serve(dir, port) {
  const server = childProcess.spawn(path.join(SOURCE, 'packaging/web/serve.sh'),
                                    [dir, '127.0.0.1', String(port)],
                                    {stdio: ['ignore', 'inherit', 'inherit']});
  for (let i = 0; i < 100; ++i) {
    const up = await get(`http://127.0.0.1:${port}/index.html`, {}).then(() => true, () => false);
    if (up) return server;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page server did not start');
}
function stopServer(server) {
  return new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) return resolve();
    server.once('exit', resolve);
    server.kill('SIGTERM');
  });
}

// One GET: status, headers and the body's length as sent.
function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (res) => {
      let bytes = 0;
      res.on('data', (d) => { bytes += d.length; });
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, bytes}));
    }).on('error', reject);
  });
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

// The colour of one pixel of a screenshot: [r, g, b].
async function colourAt(browser, png, at) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (b64, x, y) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3));
    }, Buffer.from(png).toString('base64'), at.x, at.y);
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
  // Whatever the server's Content-Security-Policy refuses the page, kept for the checks.
  await page.evaluateOnNewDocument(() => {
    window.scoopRefused = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.scoopRefused.push(`${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  return page;
}

// The hashed names the page uses: {js, wasm, data}.
function pageFiles(dir) {
  const html = fs.readFileSync(path.join(dir, 'index.html')).toString();
  const m = html.match(/var pageFiles = (\{[^}]*\});/);
  return m ? JSON.parse(m[1]) : null;
}

// The page's files, their precompressed copies, manifest and headers as served.
async function checkServedFiles(origin) {
  const files = pageFiles(webDir);
  check(files && /^index\.[0-9a-f]{12}\.js$/.test(files.js) &&
        /^index\.[0-9a-f]{12}\.wasm$/.test(files.wasm) && /^index\.[0-9a-f]{12}\.data$/.test(files.data),
        `the page's files carry their content's hash (${JSON.stringify(files)})`);
  const html = fs.readFileSync(path.join(webDir, 'index.html')).toString();
  check(html.includes(`<link rel="preload" href="${files.wasm}"`) &&
        html.includes(`<link rel="preload" href="${files.data}"`),
        'index.html hints the wasm and the data for preloading');
  const all = fs.readdirSync(webDir).filter((f) => !/\.(gz|br)$/.test(f));
  const sent = (f) => (f.endsWith('.png') ? f : `${f}.gz`);
  const wire = all.reduce((sum, f) => sum + fs.statSync(path.join(webDir, sent(f))).size, 0);
  check(all.every((f) => fs.existsSync(path.join(webDir, sent(f)))) && wire < DOWNLOAD_BUDGET,
        `every file but the icons has its .gz copy; the whole download is ${wire} bytes gzipped (under ${DOWNLOAD_BUDGET})`);
  const gz = await get(`${origin}/${files.wasm}`, {'Accept-Encoding': 'gzip'});
  check(gz.headers['content-encoding'] === 'gzip' &&
        gz.bytes === fs.statSync(path.join(webDir, `${files.wasm}.gz`)).size,
        `the wasm is sent as its .gz copy (Content-Encoding ${gz.headers['content-encoding']}, ${gz.bytes} bytes)`);
  check(/immutable/.test(gz.headers['cache-control'] || '') &&
        gz.headers['content-type'] === 'application/wasm',
        `a hashed file is cached for good (${gz.headers['cache-control']}, ${gz.headers['content-type']})`);
  if (fs.existsSync(path.join(webDir, `${files.wasm}.br`))) {
    const br = await get(`${origin}/${files.wasm}`, {'Accept-Encoding': 'gzip, br'});
    check(br.headers['content-encoding'] === 'br',
          `with brotli accepted the .br copy goes (${br.headers['content-encoding']}, ${br.bytes} bytes)`);
  }
  const plain = await get(`${origin}/${files.wasm}`, {});
  check(!plain.headers['content-encoding'] &&
        plain.bytes === fs.statSync(path.join(webDir, files.wasm)).size,
        'a browser that accepts no compression gets the plain file');
  const page = await get(`${origin}/index.html`, {'Accept-Encoding': 'gzip'});
  check(/no-cache/.test(page.headers['cache-control'] || ''),
        `the page itself is asked again each time (${page.headers['cache-control']})`);
  const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.webmanifest')));
  const icons = manifest.icons || [];
  check(html.includes('<link rel="manifest" href="manifest.webmanifest">') &&
        manifest.display === 'fullscreen' && manifest.orientation === 'landscape' &&
        manifest.name === 'Scoop Studio' &&
        ['192x192', '512x512'].every((size) => icons.some((i) => i.sizes === size &&
            fs.readFileSync(path.join(webDir, i.src)).subarray(1, 4).toString() === 'PNG')),
        'the manifest names the game, fullscreen, landscape, with 192 and 512 pixel PNG icons');
  const maskable = icons.find((i) => i.purpose === 'maskable');
  check(typeof manifest.id === 'string' && manifest.id.length > 0 && manifest.lang === 'en' &&
        maskable && maskable.sizes === '512x512' &&
        fs.readFileSync(path.join(webDir, maskable.src)).subarray(1, 4).toString() === 'PNG' &&
        manifest.icons.filter((i) => i.purpose === 'maskable').length === 1,
        `the manifest has an id, its lang and one maskable 512 pixel icon (${JSON.stringify(
            {id: manifest.id, lang: manifest.lang, maskable})})`);
  check(/<html lang="en">/.test(html), 'the page starts in English, the language of its source');
  return files;
}

// The server keeps to the page's folder and says little of itself: every answer carries
// nosniff, a Content-Security-Policy and a Referrer-Policy, the version is not shown, hidden
// files and links out of the folder are not served, and, started by root, its workers are
// not root.
async function checkHardenedServer(origin, server) {
  const page = await get(`${origin}/index.html`, {});
  const hashed = await get(`${origin}/${pageFiles(webDir).wasm}`, {});
  const missing = await get(`${origin}/no-such-file`, {});
  for (const [what, res] of [['the page', page], ['a hashed file', hashed], ['a missing file', missing]]) {
    check(res.headers['x-content-type-options'] === 'nosniff' &&
          /default-src 'self'/.test(res.headers['content-security-policy'] || '') &&
          /object-src 'none'/.test(res.headers['content-security-policy'] || '') &&
          res.headers['referrer-policy'] === 'no-referrer',
          `${what} goes with nosniff, a Content-Security-Policy and a Referrer-Policy ` +
          `(${res.headers['x-content-type-options']}; ${res.headers['referrer-policy']})`);
  }
  check(page.headers.server === 'nginx', `the server does not show its version (${page.headers.server})`);
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-outside-'));
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'not part of the page\n');
  const hidden = path.join(webDir, '.scoop-test-hidden');
  const link = path.join(webDir, 'scoop-test-link.txt');
  fs.writeFileSync(hidden, 'hidden\n');
  fs.symlinkSync(path.join(outside, 'secret.txt'), link);
  try {
    const dot = await get(`${origin}/.scoop-test-hidden`, {});
    check(dot.status === 404, `a hidden file is not served (${dot.status})`);
    const out = await get(`${origin}/scoop-test-link.txt`, {});
    check(out.status === 403 || out.status === 404,
          `a link out of the page's folder is not followed (${out.status})`);
  } finally {
    fs.rmSync(hidden, {force: true});
    fs.rmSync(link, {force: true});
    fs.rmSync(outside, {recursive: true, force: true});
  }
  if (process.getuid && process.getuid() === 0) {
    const ps = childProcess.execFileSync('ps', ['-eo', 'user=,pid=,ppid=,args=']).toString();
    const rows = ps.split('\n').map((l) => l.trim().split(/\s+/)).filter((r) => r.length > 3);
    const masters = rows.filter((r) => r[2] === String(server.pid)).map((r) => r[1]);
    const workers = rows.filter((r) => masters.includes(r[2]) && r.slice(3).join(' ').includes('worker'));
    check(workers.length > 0 && workers.every((r) => r[0] !== 'root'),
          `started by root, the server's workers run as ${[...new Set(workers.map((r) => r[0]))].join(', ') || 'nobody found'}`);
  }
}

// The service worker has the whole build in its cache (one cache of ours, with every file).
async function offlineCopy(page) {
  return page.evaluate(async (names) => {
    await navigator.serviceWorker.ready;
    const keys = (await caches.keys()).filter((k) => k.startsWith('scoop-studio-'));
    if (keys.length !== 1) return {keys};
    const cache = await caches.open(keys[0]);
    const have = await Promise.all(names.map((n) => cache.match(n).then((r) => !!r)));
    return {keys, complete: have.every((h) => h)};
  }, ['index.html', ...Object.values(pageFiles(webDir))]);
}

// A TCP relay in front of the page's server that counts the bytes the server sends: the
// bytes on the wire of everything the browser fetches, the page's and its worker's alike.
function countingRelay(serverPort) {
  const counter = {bytes: 0};
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const upstream = net.connect(serverPort, '127.0.0.1');
    for (const s of [client, upstream]) {
      sockets.add(s);
      s.on('error', () => {});
      s.on('close', () => {
        sockets.delete(s);
        client.destroy();
        upstream.destroy();
      });
    }
    upstream.on('data', (d) => { counter.bytes += d.length; });
    client.pipe(upstream);
    upstream.pipe(client);
  });
  return new Promise((resolve) => relay.listen(0, '127.0.0.1', () => resolve({
    counter,
    port: relay.address().port,
    close: () => new Promise((r) => {
      for (const s of sockets) s.destroy();
      relay.close(() => r());
    }),
  })));
}

// What the service worker keeps (its list of files, as finish-page.js wrote it into sw.js).
function workerFiles(dir) {
  const m = fs.readFileSync(path.join(dir, 'sw.js')).toString().match(/const FILES = (\[[^\]]*\]);/);
  return m ? JSON.parse(m[1]) : [];
}

// The phone as a family holds it: touch only, a phone's browser, and the browser's real rule
// that a page's sound may start only after a tap. In a browser of its own, and nothing is
// asked of the page through puppeteer's evaluate (which counts as a tap): every look at the
// page goes through a plain DevTools call that is no user activation.
async function checkPhone(serverPort) {
  const relay = await countingRelay(serverPort);
  const origin = `http://127.0.0.1:${relay.port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-web-phone-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args,
                                      userDataDir: profile, protocolTimeout: STEP_SECONDS * 1000});
    const page = await newPhonePage(browser.defaultBrowserContext());
    await page.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
                            '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36');
    // The page's frames (the game's loop runs on the browser's animation frames) and an
    // analyser on every sound the page sends to its output, to hear what is played.
    await page.evaluateOnNewDocument(() => {
      window.scoopFrames = 0;
      const frame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => frame((t) => { window.scoopFrames++; f(t); });
      // The sound's state when the page wakes from being frozen, before the page itself hears of it.
      document.addEventListener('resume', () => {
        const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
        window.scoopFrozen = audio ? audio.state : 'none';
      });
      window.scoopAnalysers = [];
      const connect = AudioNode.prototype.connect;
      AudioNode.prototype.connect = function (to, ...rest) {
        const made = connect.call(this, to, ...rest);
        if (to instanceof AudioDestinationNode) {
          const analyser = this.context.createAnalyser();
          analyser.fftSize = 2048;
          connect.call(this, analyser);
          window.scoopAnalysers.push(analyser);
        }
        return made;
      };
    });
    const cdp = await page.target().createCDPSession();
    const look = async (expression) => {
      const r = await cdp.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true,
                                                    userGesture: false});
      return r.exceptionDetails ? {error: r.exceptionDetails.text} : r.result.value;
    };
    const audioState = () => look('(Module.SDL2 && Module.SDL2.audioContext) ? ' +
                                  'Module.SDL2.audioContext.state : "none"');
    const frames = async (ms) => {
      const from = await look('window.scoopFrames');
      await new Promise((r) => setTimeout(r, ms));
      return (await look('window.scoopFrames')) - from;
    };
    const waitAudio = async (state) => {
      for (let i = 0; i < 30; ++i) {
        if (await audioState() === state) return state;
        await new Promise((r) => setTimeout(r, 100));
      }
      return audioState();
    };
    // The loudest sample the page sends out over about two seconds.
    const loudness = () => look(`(async () => {
      const samples = new Float32Array(2048);
      let peak = 0;
      for (let i = 0; i < 40; ++i) {
        for (const a of window.scoopAnalysers) {
          a.getFloatTimeDomainData(samples);
          for (const v of samples) peak = Math.max(peak, Math.abs(v));
        }
        await new Promise((r) => setTimeout(r, 50));
      }
      return peak;
    })()`);
    const out = watchLines(page);

    // A first visit: the page, then its service worker's copy of the build, in about the
    // bytes of one download of every file (before, the worker fetched the game again beside
    // the page: about twice that).
    await page.goto(`${origin}/index.html?args=--trace`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    check(await out.waitFor('privacy panel up (first launch)'), 'on the phone the page reaches the main menu');
    const kept = workerFiles(webDir);
    const complete = `(async () => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('scoop-studio-'));
      if (keys.length !== 1) return false;
      const cache = await caches.open(keys[0]);
      const have = await Promise.all(${JSON.stringify(kept)}.map((f) => cache.match(f)));
      return have.every((h) => !!h);
    })()`;
    let offline = false;
    for (let i = 0; i < STEP_SECONDS * 4 && !offline; ++i) {
      offline = await look(complete) === true;
      if (!offline) await new Promise((r) => setTimeout(r, 250));
    }
    await new Promise((r) => setTimeout(r, 1000));  // nothing more is on its way
    const sent = (f) => {
      const file = path.join(webDir, f === './' ? 'index.html' : f);
      return fs.existsSync(`${file}.gz`) ? fs.statSync(`${file}.gz`).size : fs.statSync(file).size;
    };
    const once = [...new Set(kept.map((f) => (f === './' ? 'index.html' : f)))]
                     .reduce((sum, f) => sum + sent(f), 0);
    const own = ['index.html', ...Object.values(pageFiles(webDir))].reduce((sum, f) => sum + sent(f), 0);
    const wire = relay.counter.bytes;
    console.log(`web first visit on a phone: ${wire} bytes on the wire, page and worker ` +
                `(the page's own files ${own} bytes gzipped, every kept file once ${once})`);
    check(offline && wire < once * 1.1 + 20000,
          `a first visit downloads each file once, the worker's copy included: ${wire} bytes on ` +
          `the wire for ${once} bytes of files (offline copy complete: ${offline})`);

    // Before any tap the browser holds the sound back, and the page has no history of its own.
    const untapped = {audio: await audioState(), state: await look('JSON.stringify(history.state)'),
                      length: await look('history.length'),
                      active: await look('navigator.userActivation.hasBeenActive')};
    check(untapped.audio === 'suspended' && untapped.state === 'null' && untapped.active === false,
          `before any tap the sound is held back and no history entry is pushed (${JSON.stringify(untapped)})`);

    // One tap (the privacy note's OK): the sound runs and is heard; the back entry is in.
    const ok = pictureSpot(0.5, 0.79);
    await page.touchscreen.tap(ok.x, ok.y);
    check(await out.waitFor('privacy panel dismissed', 10), 'on the phone a tap dismisses the privacy note');
    const tappedAudio = await waitAudio('running');
    const peak = await loudness();
    console.log(`web sound after one tap on a phone: ${tappedAudio}, loudest sample ${peak}`);
    check(tappedAudio === 'running' && peak > 0.005,
          `after one tap the sound runs and is heard (${tappedAudio}, loudest sample ${Number(peak).toFixed(4)})`);
    const tapped = {state: await look('JSON.stringify(history.state)'), length: await look('history.length')};
    check(tapped.state === '{"scoop":1}' && tapped.length === untapped.length + 1,
          `the tap pushes the page's back entry (${JSON.stringify(tapped)})`);

    // The bars beside the game's 3:2 picture are the page's own colour (the pixel is read in
    // a helper tab: the phone's page is brought to the front again after it).
    const bar = await colourAt(browser, await page.screenshot({type: 'png'}),
                               {x: 4 * PHONE.deviceScaleFactor, y: 195 * PHONE.deviceScaleFactor});
    check(bar.every((c, i) => Math.abs(c - [0xff, 0xd6, 0xe7][i]) <= 2),
          `the bars beside the game are the page's pink (${bar.join(', ')})`);
    await page.bringToFront();
    await waitAudio('running');

    // Another tab or app in front: no sound and no frames; in front again: both as they were.
    const other = await browser.newPage();
    await other.bringToFront();
    await new Promise((r) => setTimeout(r, 500));
    const behind = {visibility: await look('document.visibilityState'), audio: await waitAudio('suspended'),
                    frames: await frames(600)};
    check(behind.visibility === 'hidden' && behind.audio === 'suspended' && behind.frames <= 1,
          `a page behind another is quiet and draws nothing (${JSON.stringify(behind)})`);
    await page.bringToFront();
    await other.close();
    const front = {audio: await waitAudio('running'), frames: await frames(600)};
    check(front.audio === 'running' && front.frames > 5,
          `in front again the sound and the frames come back (${JSON.stringify(front)})`);

    // Held upright, behind the turn picture: quiet and resting; turned back: as it was.
    await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false});
    await new Promise((r) => setTimeout(r, 300));
    const upright = {audio: await waitAudio('suspended'), frames: await frames(600)};
    check(upright.audio === 'suspended' && upright.frames <= 1,
          `upright behind the turn picture the sound rests and no frames are drawn (${JSON.stringify(upright)})`);
    await page.setViewport(PHONE);
    const turned = {audio: await waitAudio('running'), frames: await frames(600), peak: await loudness()};
    check(turned.audio === 'running' && turned.frames > 5 && turned.peak > 0.005,
          `turned back the sound is heard and the frames go on (${JSON.stringify(turned)})`);

    // Frozen by the browser (a phone's background tab) and woken, then shown again (the
    // headless browser hides a page it freezes, and leaves it hidden when it wakes): as it was.
    await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
    await new Promise((r) => setTimeout(r, 300));
    await cdp.send('Page.setWebLifecycleState', {state: 'active'});
    const shower = await browser.newPage();
    await shower.bringToFront();
    await page.bringToFront();
    await shower.close();
    const woken = {audio: await waitAudio('running'), frames: await frames(600),
                   frozen: await look('window.scoopFrozen')};
    check(woken.audio === 'running' && woken.frames > 5 && woken.frozen === 'suspended',
          `frozen the sound rests, woken it runs again with the frames (${JSON.stringify(woken)})`);

    // The browser's back, after the tap: the main menu's exit question, on the same page.
    out.clear();
    await look('history.back()');
    const asked = await out.waitFor(/Clicked/, 10);
    const after = {url: await look('location.pathname'), state: await look('JSON.stringify(history.state)')};
    check(!!asked && after.url === '/index.html' && after.state === '{"scoop":1}',
          `back after the tap opens the exit question and stays on the page (${asked}; ${JSON.stringify(after)})`);
    const refused = await look('JSON.stringify(window.scoopRefused || [])');
    check(refused === '[]', `on the phone nothing is refused by the Content-Security-Policy (${refused})`);
    if (failed) console.log('phone page output:\n  ' + out.lines.slice(-30).join('\n  '));
  } finally {
    if (browser) {
      const proc = browser.process();
      await browser.close().catch(() => {});
      if (proc && proc.exitCode === null && proc.signalCode === null) {
        await new Promise((r) => {
          proc.once('exit', r);
          setTimeout(r, 10000);
        });
      }
    }
    await relay.close();
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 3});
  }
}

// Timings of a load, for the record.
async function vitals(page, out) {
  const menu = await out.waitFor('scene 0 0.MainMenu loaded');
  return page.evaluate((menuSeen) => {
    const paint = performance.getEntriesByName('first-paint')[0];
    const resources = performance.getEntriesByType('resource');
    const nav = performance.getEntriesByType('navigation')[0];
    const wire = resources.reduce((sum, r) => sum + (r.transferSize || 0), nav ? nav.transferSize : 0);
    return {firstPaint: paint ? Math.round(paint.startTime) : -1,
            menu: menuSeen ? Math.round(window.scoopMenuAt || -1) : -1, wire};
  }, !!menu && await page.waitForFunction(() => window.scoopMenuAt, {timeout: 10000})
                    .then(() => true, () => false));
}

async function main() {
  const port = await freePort();
  let server = await serve(path.resolve(webDir), port);
  const origin = `http://127.0.0.1:${port}`;
  const base = `${origin}/index.html`;
  const files = await checkServedFiles(origin);
  await checkHardenedServer(origin, server);
  await checkPhone(port).catch((e) => check(false, 'the phone\'s checks ran to their end: ' + e.message));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-web-test-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  let rebuilt;
  try {
    browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args,
                                      userDataDir: profile, protocolTimeout: STEP_SECONDS * 1000});
    const context = browser.defaultBrowserContext();

    // A first launch: the main menu with the privacy note up.
    let page = await newPhonePage(context);
    let out = watchLines(page);
    // The game's data held back a moment: meanwhile the page shows its loading bar.
    const pass = (req) => req.continue().catch(() => {});
    const bigFiles = {};
    const holdData = (req) => {
      const name = new URL(req.url()).pathname.slice(1);
      bigFiles[name] = (bigFiles[name] || 0) + 1;
      if (name === files.data) setTimeout(() => pass(req), 1500);
      else pass(req);
    };
    const encodings = {};
    page.on('response', (res) => {
      encodings[new URL(res.url()).pathname.slice(1)] = res.headers()['content-encoding'] || 'none';
    });
    await page.setRequestInterception(true);
    page.on('request', holdData);
    await page.goto(`${base}?args=--trace`, {waitUntil: 'domcontentloaded',
                                             timeout: STEP_SECONDS * 1000});
    const loadingShown = await page.$eval('#loading', (e) => getComputedStyle(e).display !== 'none' &&
                                                            e.getBoundingClientRect().width > 0);
    check(loadingShown, 'while it loads the page shows its loading bar');
    await new Promise((r) => setTimeout(r, 700));
    const partway = await page.$eval('#fill', (e) => e.getBoundingClientRect().width /
                                                     e.parentElement.getBoundingClientRect().width);
    check(partway > 0.05 && partway < 0.95,
          `while the data is held back the bar shows the others' progress (${Math.round(partway * 100)} %)`);
    check(await out.waitFor('scene 0 0.MainMenu loaded'), 'the page loads and reaches scene 0');
    check([files.js, files.wasm, files.data].every((f) => bigFiles[f] === 1),
          `the script, the wasm and the data are each downloaded once (${JSON.stringify(bigFiles)})`);
    check([files.js, files.wasm, files.data].every((f) => /gzip|br/.test(encodings[f] || '')),
          `the browser is sent them compressed (${[files.js, files.wasm, files.data].map((f) => encodings[f]).join(', ')})`);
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
    const refused = await page.evaluate(() => window.scoopRefused || []);
    check(refused.length === 0,
          `the page and its worker run under the server's Content-Security-Policy (refused: ${refused.join('; ') || 'nothing'})`);
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-menu.png'), await page.screenshot());

    // An upright phone: the picture of a phone turning, and no game at a third of its size.
    await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false});
    await new Promise((r) => setTimeout(r, 300));
    const upright = await page.evaluate(() => ({
      turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
      canvas: getComputedStyle(document.getElementById('canvas')).visibility,
    }));
    check(upright.turn && upright.canvas === 'hidden',
          `upright, the page shows the turn picture instead of the game (${JSON.stringify(upright)})`);
    if (shotsDir) fs.writeFileSync(path.join(shotsDir, 'web-portrait.png'), await page.screenshot());
    await page.setViewport(PHONE);
    await new Promise((r) => setTimeout(r, 300));
    const turned = await page.evaluate(() =>
        getComputedStyle(document.getElementById('turn')).display === 'none' &&
        getComputedStyle(document.getElementById('canvas')).visibility === 'visible');
    check(turned, 'turned back, the game is there again');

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
    const play = async (what) => {
      await page.goto(`${base}?args=${playArgs}`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
      const reached = await out.waitFor(/^autoplay: reached scene/, 180);
      const stuck = out.lines.find((l) => l.startsWith('autoplay: stuck'));
      check(!stuck && (reached || '').startsWith(`autoplay: reached scene ${expectedScene} `),
            `${what}the autoplay reaches scene ${expectedScene} as on the desktop (${stuck || reached || 'no verdict'})`);
      await page.waitForFunction(() => window.scoopExitCode !== undefined, {timeout: 10000})
          .catch(() => {});
      check(await page.evaluate(() => window.scoopExitCode) === 0,
            `${what}the page is told the player's verdict: exit code 0`);
      check(await endedLook(page), `${what}when the run ends the page shows its play-again button`);
    };
    await play('');

    // The network gone (the server stopped, the browser offline): the service worker's copy
    // starts the game and plays the same route.
    const copy = await offlineCopy(page);
    check(copy.complete, `the service worker keeps the whole build (${JSON.stringify(copy)})`);
    await stopServer(server);
    await page.setOfflineMode(true);
    out.clear();
    await play('offline: ');
    if (failed) console.log('page output:\n  ' + out.lines.slice(-40).join('\n  '));

    // A rebuild with one changed file, served in the old one's place: the page picks up the
    // new build whole, and only the new build's cache is left.
    rebuilt = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-web-rebuilt-'));
    fs.chmodSync(rebuilt, 0o755);  // readable by the server's workers, as build/ is
    const raw = path.join(rebuilt, 'raw');
    fs.mkdirSync(raw);
    for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
      fs.copyFileSync(path.join(rawDir, f), path.join(raw, f));
    }
    fs.appendFileSync(path.join(raw, 'index.js'), '\n// rebuilt\n');
    const iconDir = path.join(rebuilt, 'icons');
    fs.mkdirSync(iconDir);
    for (const i of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) fs.copyFileSync(path.join(webDir, i), path.join(iconDir, i));
    const next = path.join(rebuilt, 'web');
    childProcess.execFileSync('node', [path.join(SOURCE, 'packaging/web/finish-page.js'), raw, next, iconDir],
                              {stdio: 'ignore'});
    const nextFiles = pageFiles(next);
    server = await serve(next, port);
    await page.setOfflineMode(false);
    out.clear();
    await page.goto(`${base}?args=--trace`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    check(await out.waitFor('scene 0 0.MainMenu loaded'), 'after a rebuild the page reaches scene 0');
    const used = await page.evaluate(() => pageFiles);
    check(JSON.stringify(used) === JSON.stringify(nextFiles) && nextFiles.js !== files.js &&
          nextFiles.wasm === files.wasm,
          `the new page names the new script and the same wasm and data (${JSON.stringify(used)})`);
    // The browser looks for a new worker on the navigation; asked once more in case that look
    // came before the page had registered it.
    await page.evaluate(() => navigator.serviceWorker.getRegistration()
                                  .then((r) => r && r.update()).catch(() => {}));
    const swapped = await page.waitForFunction(async (js) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('scoop-studio-'));
      if (keys.length !== 1) return false;
      const cache = await caches.open(keys[0]);
      return !!(await cache.match(js));
    }, {timeout: 60000, polling: 250}, nextFiles.js).then(() => true, () => false);
    if (!swapped) {
      console.log('caches: ' + JSON.stringify(await page.evaluate(async () => (await caches.keys()))));
    }
    check(swapped, 'the new build\'s cache replaces the old one whole');
    // A browser whose first language is German: the game's words are German.
    const german = await newPhonePage(fresh);
    const germanLines = watchLines(german);
    await german.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', {get: () => ['de-DE', 'en']});
    });
    await german.goto(`${base}?args=--trace`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    check(await germanLines.waitFor('language de', 30), 'a German browser gets the German words');
    const germanPage = await german.evaluate(() => ({
      lang: document.documentElement.lang,
      turn: document.getElementById('turn').getAttribute('aria-label'),
      again: document.querySelector('#again button').getAttribute('aria-label'),
    }));
    check(germanPage.lang === 'de' && germanPage.turn === 'Das Handy drehen' &&
          germanPage.again === 'Nochmal spielen',
          `the page's own words and its lang are German too (${JSON.stringify(germanPage)})`);
    await german.close();
    // A language with a regional catalogue, asked for by the flag: the page follows the game.
    const brazilian = await newPhonePage(fresh);
    await brazilian.goto(`${base}?args=--lang%20pt_BR`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
    const brazilianPage = await brazilian.evaluate(() => ({
      lang: document.documentElement.lang,
      turn: document.getElementById('turn').getAttribute('aria-label'),
    }));
    check(brazilianPage.lang === 'pt-BR' && brazilianPage.turn === 'Vire o celular',
          `--lang pt_BR: the page speaks Brazilian Portuguese (${JSON.stringify(brazilianPage)})`);
    await brazilian.close();
    await fresh.close();

    // For the record: timings and bytes on the wire, with compression, then on a slow network.
    for (const [what, conditions] of [['local', null],
                                      ['throttled (1.6 Mbit/s, 150 ms)',
                                       {offline: false, latency: 150, downloadThroughput: 200000,
                                        uploadThroughput: 94000}]]) {
      const ctx = await browser.createBrowserContext();
      const p = await newPhonePage(ctx);
      const lines = watchLines(p);
      // The menu's first frame: the frame after the game says the menu is loaded.
      await p.evaluateOnNewDocument(() => {
        const warn = console.warn;
        console.warn = function (text) {
          if (String(text).includes('scene 0 0.MainMenu loaded') && !window.scoopMenuAt) {
            requestAnimationFrame(() => { window.scoopMenuAt = performance.now(); });
          }
          return warn.apply(console, arguments);
        };
      });
      if (conditions) {
        const cdp = await p.target().createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', conditions);
      }
      await p.goto(`${base}?args=--trace`, {waitUntil: 'load', timeout: STEP_SECONDS * 1000});
      const v = await vitals(p, lines);
      console.log(`web vitals, ${what}: first paint ${v.firstPaint} ms, main menu ${v.menu} ms, ` +
                  `${v.wire} bytes on the wire`);
      await ctx.close();
    }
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
    await stopServer(server);
    if (rebuilt) fs.rmSync(rebuilt, {recursive: true, force: true});
    for (let i = 0; i < 10 && fs.existsSync(profile); ++i) {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 3});
      if (fs.existsSync(profile)) await new Promise((r) => setTimeout(r, 300));
    }
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
