// Writes the forms of the Latin word list of the npm package @cspell/dict-la,
// one a line, to the file named by the second argument. The first argument
// is the folder where npm installed it and cspell-trie-lib.
// cspell stores a case-folded copy of many forms marked with a leading "~":
// those are left out, as they are no forms of the language.
import { createWriteStream, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gunzipSync } from 'node:zlib';

const [modules, output] = process.argv.slice(2);
const trieLib = await import(pathToFileURL(join(modules, 'node_modules/cspell-trie-lib/dist/index.js')).href);
const packed = readFileSync(join(modules, 'node_modules/@cspell/dict-la/la.trie.gz'));
const trie = trieLib.decodeTrie(gunzipSync(packed).toString('utf8'));
const out = createWriteStream(output);
let forms = 0;
for (const word of trie.words()) {
  if (word.startsWith('~')) continue;
  if (!out.write(word + '\n')) await new Promise((resolve) => out.once('drain', resolve));
  forms += 1;
}
await new Promise((resolve) => out.end(resolve));
console.log(`${forms} forms`);
