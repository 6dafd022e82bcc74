// SPDX-FileCopyrightText: 2026 Scoop Studio
// SPDX-License-Identifier: MIT
// The web page's sizes as this build measures them, written into the README's sizes
// paragraph (between its two marker comments), so the README never gives an old size.
//   node sizes.js PAGE_DIR README     rewrites README's paragraph; prints it
//   node sizes.js PAGE_DIR            prints the paragraph only
'use strict';
const fs = require('fs');
const path = require('path');

const [pageDir, readme] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: node sizes.js PAGE_DIR [README]');
  process.exit(2);
}
const size = (file) => (fs.existsSync(file) ? fs.statSync(file).size : null);
let gzipped = 0, brotli = 0;
const kinds = {};
for (const name of fs.readdirSync(pageDir)) {
  if (name.endsWith('.gz') || name.endsWith('.br')) continue;
  const file = path.join(pageDir, name);
  const raw = size(file);
  const gz = size(`${file}.gz`) ?? raw;
  const br = size(`${file}.br`) ?? gz;
  gzipped += gz;
  brotli += br;
  const kind = /^index\.[0-9a-f]+\.(js|wasm|data)$/.exec(name);
  if (kind) kinds[kind[1]] = {raw, gz};
}
for (const k of ['js', 'wasm', 'data']) {
  if (!kinds[k]) {
    console.error(`sizes: ${pageDir} has no index.<hash>.${k}`);
    process.exit(1);
  }
}
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
const kb = (n) => (n >= 1e6 ? mb(n) : `${Math.round(n / 1e3)} KB`);
const paragraph =
    `The whole download is ${mb(gzipped)} gzipped, ${mb(brotli)} with brotli (the wasm ` +
    `${mb(kinds.wasm.raw)}, ${kb(kinds.wasm.gz)} gzipped; the script ${kb(kinds.js.gz)} and ` +
    `the data with the pictures and the labels' font ${kb(kinds.data.gz)}, gzipped), as ` +
    '`./run web` measured them last and wrote them here; it prints the sizes of each build.';
// The paragraph wrapped at 96 columns, as the README's other paragraphs are.
const lines = [];
let line = '';
// A code span is one word: it is never broken over two lines.
const words = paragraph.replace(/`[^`]*`/g, (span) => span.replace(/ /g, '\u00a0')).split(' ');
for (const word of words.map((w) => w.replace(/\u00a0/g, ' '))) {
  if (line && line.length + 1 + word.length > 96) {
    lines.push(line);
    line = word;
  } else {
    line = line ? `${line} ${word}` : word;
  }
}
lines.push(line);
const text = lines.join('\n');
console.log(text);
if (readme) {
  const begin = '<!-- sizes: written by ./run web -->\n';
  const end = '\n<!-- end of sizes -->';
  const old = fs.readFileSync(readme).toString();
  const from = old.indexOf(begin), to = old.indexOf(end);
  if (from < 0 || to < from) {
    console.error(`sizes: ${readme} has no sizes paragraph between its markers`);
    process.exit(1);
  }
  fs.writeFileSync(readme, old.slice(0, from + begin.length) + text + old.slice(to));
}
