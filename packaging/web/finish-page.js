// Turns the compiler's page into the page we serve, as a phone app:
//   - the script, the wasm and the data carry their content's hash in their names, so a phone
//     that comes back after a new build never mixes an old script with a new wasm;
//   - index.html names them, knows their sizes (for the loading bar) and hints them for preload;
//   - a web app manifest and a service worker whose cache is named by the build's hash, so the
//     game can be put on a home screen and played with no network, and a new build replaces
//     the old cache as a whole;
//   - the page's own words (page-words.js) with their translations from po/, so the page
//     speaks (and sets its lang to) the language the game speaks;
//   - .gz (and .br when brotli is given) copies of everything, for the server to send as is;
//     the .gz made by zopfli when it is given (about 5 % smaller than zlib's best, and still
//     plain gzip for every browser).
//
// usage: node finish-page.js FROM_DIR TO_DIR ICON_DIR [BROTLI_COMMAND [ZOPFLI_COMMAND]]
//   FROM_DIR  the compiler's index.html, index.js, index.wasm, index.data
//   ICON_DIR  icon-192.png, icon-512.png and icon-maskable-512.png, drawn from the game's icon
'use strict';
const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [fromDir, toDir, iconDir, brotli, zopfli] = process.argv.slice(2);
if (!fromDir || !toDir || !iconDir) {
  console.error('usage: node finish-page.js FROM_DIR TO_DIR ICON_DIR [BROTLI_COMMAND [ZOPFLI_COMMAND]]');
  process.exit(2);
}

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const read = (name) => fs.readFileSync(path.join(fromDir, name));

fs.rmSync(toDir, {recursive: true, force: true});
fs.mkdirSync(toDir, {recursive: true});
const write = (name, bytes) => fs.writeFileSync(path.join(toDir, name), bytes);

// The three big files under their hashed names.
const parts = {};
for (const kind of ['js', 'wasm', 'data']) {
  const bytes = read(`index.${kind}`);
  const name = `index.${hashOf(bytes)}.${kind}`;
  write(name, bytes);
  parts[kind] = {name, size: bytes.length};
}
const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
for (const icon of icons) write(icon, fs.readFileSync(path.join(iconDir, icon)));

const manifest = JSON.stringify({
  // The app's identity on a phone, the same whatever its start address becomes.
  id: './?app=studio.scoop.frozendesserts',
  // The language of the manifest's own words: the catalogue's source language.
  lang: 'en',
  dir: 'ltr',
  name: 'Scoop Studio',
  short_name: 'Scoop Studio',
  description: 'Make frozen desserts step by step, by touch.',
  start_url: './index.html',
  scope: './',
  display: 'fullscreen',
  orientation: 'landscape',
  background_color: '#ffd6e7',
  theme_color: '#ffd6e7',
  icons: [
    {src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any'},
    {src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any'},
    {src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable'},
  ],
}, null, 2) + '\n';
write('manifest.webmanifest', manifest);

// The page: the compiler's script tag goes (the page starts the script itself once the
// downloads are in), and the placeholders of shell.html are filled in.
let html = read('index.html').toString();
const scriptTag = /<script[^>]*src="index\.js"[^>]*><\/script>\s*/;
if (!scriptTag.test(html)) {
  console.error('finish-page: index.html has no script tag for index.js');
  process.exit(1);
}
html = html.replace(scriptTag, '');
const files = {js: parts.js.name, wasm: parts.wasm.name, data: parts.data.name};
const sizes = {js: parts.js.size, wasm: parts.wasm.size, data: parts.data.size};
// The page's words and their translations, language by language, from the catalogues of
// po/LINGUAS (a word a catalogue leaves untranslated or fuzzy stays English there).
const poDir = path.join(__dirname, '..', '..', 'po');
const pageWords = [...fs.readFileSync(path.join(__dirname, 'page-words.js')).toString()
                       .matchAll(/N_\('([^']+)'\)/g)].map((m) => m[1]);
const unquote = (lines) => lines.map((l) => JSON.parse(l.replace(/^(msgid|msgstr) /, ''))).join('');
function catalogue(file) {
  const entries = {};
  for (const block of fs.readFileSync(file).toString().split(/\n\s*\n/)) {
    const lines = block.split('\n').filter((l) => l && !l.startsWith('#~'));
    if (lines.some((l) => l.startsWith('#,') && l.includes('fuzzy'))) continue;
    const id = lines.findIndex((l) => l.startsWith('msgid '));
    const str = lines.findIndex((l) => l.startsWith('msgstr '));
    if (id < 0 || str < id) continue;
    const msgid = unquote(lines.slice(id, str).filter((l) => !l.startsWith('#')));
    const msgstr = unquote(lines.slice(str).filter((l) => !l.startsWith('#')));
    if (msgid && msgstr) entries[msgid] = msgstr;
  }
  return entries;
}
const translations = {};
for (const language of fs.readFileSync(path.join(poDir, 'LINGUAS')).toString().split(/\s+/)) {
  if (!language) continue;
  const entries = catalogue(path.join(poDir, `${language}.po`));
  translations[language] = {};
  for (const word of pageWords) if (entries[word]) translations[language][word] = entries[word];
}
for (const word of pageWords) {
  if (!html.includes(`aria-label="${word}"`)) {
    console.error(`finish-page: shell.html has no aria-label "${word}" (packaging/web/page-words.js)`);
    process.exit(1);
  }
}
const fill = {
  '@SCOOP_PAGE_WORDS@': JSON.stringify(translations),
  '@SCOOP_JS@': files.js,
  '@SCOOP_WASM@': files.wasm,
  '@SCOOP_DATA@': files.data,
  '@SCOOP_FILES@': JSON.stringify(files),
  '@SCOOP_SIZES@': JSON.stringify(sizes),
};
for (const [key, value] of Object.entries(fill)) {
  if (!html.includes(key)) {
    console.error(`finish-page: shell.html has no ${key}`);
    process.exit(1);
  }
  html = html.split(key).join(value);
}

// The build's hash covers everything the worker serves, so any change makes a new cache.
const build = hashOf(Buffer.concat([Buffer.from(html), Buffer.from(manifest),
                                    ...icons.map((i) => fs.readFileSync(path.join(toDir, i))),
                                    Buffer.from(Object.values(files).join(' '))]));
html = html.split('@SCOOP_BUILD@').join(build);
write('index.html', html);

const cached = ['./', 'index.html', 'manifest.webmanifest', ...icons, ...Object.values(files)];
const worker = fs.readFileSync(path.join(__dirname, 'service-worker.js')).toString()
                   .split('@SCOOP_CACHE@').join(`scoop-studio-${build}`)
                   .split('@SCOOP_CACHED@').join(JSON.stringify(cached));
write('sw.js', worker);

// Precompressed copies beside every file but the pictures (already compressed): the server
// sends one of them as it is.
for (const name of fs.readdirSync(toDir).filter((n) => !n.endsWith('.png'))) {
  const file = path.join(toDir, name);
  const bytes = fs.readFileSync(file);
  if (zopfli) childProcess.execFileSync(zopfli, ['--gzip', file]);
  else fs.writeFileSync(`${file}.gz`, zlib.gzipSync(bytes, {level: 9}));
  if (brotli) childProcess.execFileSync(brotli, ['--best', '--keep', '--force', file]);
}
console.log(`finish-page: build ${build}: ${Object.values(files).join(', ')}`);
