// SPDX-License-Identifier: MIT
// The page's translations, compiled by the browser and kept beside the
// program: the few made last, each with the cells and words it was made
// from, so that a stretch of a program the page ran before finds its code
// again. Where the browser will not compile one, the stretch runs without.
#include <emscripten.h>

#include <algorithm>

#include "machine/translated_code.h"

namespace {

// The JavaScript beside the program keeps the translations. A module the
// browser refuses to compile (a browser may limit the size it compiles at
// once) is not tried again at that size or above.
// clang-format off
EM_JS(int, rudoro_translation_find, (const void* memory, int pc, int first, int last), {
  const kept = Module.translations || [];
  for (let k = kept.length - 1; k >= 0; k--) {
    const t = kept[k];
    if (t.first !== first || t.last !== last || !t.runs[pc]) continue;
    let same = true;
    for (let i = 0; same && i < t.cells.length; i++) {
      const at = memory + t.cells[i] * 8;
      same = HEAPU32[at >> 2] === t.words[i] && HEAPU8[at + 4] !== 0;
    }
    if (same) return k;
  }
  return -1;
});

EM_JS(int, rudoro_translation_add, (const void* memory, const unsigned char* module, int size,
                                    const bool* cells, int first, int last), {
  if (size >= (Module.translationsRefusedFrom || Infinity)) return -1;
  let run;
  try {
    const code = new WebAssembly.Module(HEAPU8.slice(module, module + size));
    run = new WebAssembly.Instance(code, {m: {memory: wasmMemory}}).exports.run;
  } catch (error) {
    Module.translationsRefusedFrom = size;
    return -1;
  }
  const runs = HEAPU8.slice(cells, cells + 64);
  const indices = [];
  runs.forEach((translated, cell) => { if (translated) indices.push(cell); });
  const words = Uint32Array.from(indices, (cell) => HEAPU32[(memory + cell * 8) >> 2]);
  const kept = Module.translations || (Module.translations = []);
  if (kept.length === 8) kept.shift();
  kept.push({first, last, runs, cells: indices, words, run});
  return kept.length - 1;
});

EM_JS(int, rudoro_translation_run, (int index, void* exit, void* memory, int budget, int pc,
                                    int w), {
  return Module.translations[index].run(exit, memory, budget, pc, w);
});
// clang-format on

}  // namespace

namespace machine {

TranslatedRun RunTranslated(core::Memory& memory, int pc, int w, int first, int last,
                            uint64_t budget) {
  TranslatedRun run;
  int index = rudoro_translation_find(memory.data(), pc, first, last);
  if (index < 0) {
    const Translation translation = TranslateCells(memory, pc, first, last);
    if (translation.module.empty()) return run;
    index = rudoro_translation_add(memory.data(), translation.module.data(),
                                   static_cast<int>(translation.module.size()),
                                   translation.cells.data(), first, last);
    if (index < 0) return run;
  }
  const int most = static_cast<int>(std::min<uint64_t>(budget, INT32_MAX));
  run.executed =
      static_cast<uint32_t>(rudoro_translation_run(index, &run.exit, memory.data(), most, pc, w));
  return run;
}

}  // namespace machine
