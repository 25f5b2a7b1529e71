// SPDX-License-Identifier: MIT
// The page's side of the program: functions of library.js. Those marked
// "suspends" give control back to the browser until the page resumes them.
#pragma once

#include <cstdint>

extern "C" {
// The font in code page order (256 glyphs of 16 rows), the character each
// byte shows, and how many bytes the font has no glyph for.
void rudoro_web_setup(const uint8_t* font, const uint32_t* glyphs, int missingGlyphs);
void rudoro_web_show(const uint8_t* chars, const uint8_t* attrs, int cursorX, int cursorY);
// Copies the next key press the page has (see dom_keys.h) as UTF-8 text;
// the length, 0 when no key is waiting.
int rudoro_web_take_key(char* buffer, int size);
// Copies the next key press of a pasted text, as rudoro_web_take_key does.
int rudoro_web_take_pasted(char* buffer, int size);
void rudoro_web_wait_key();  // suspends until a key (typed or pasted) is waiting
void rudoro_web_yield();     // suspends for one turn of the browser
// Tells the page whether leaving it now would lose work (1) or not (0).
void rudoro_web_unsaved_work(int unsaved);
// Suspends while /A is made what drive A:'s storage holds now; 1 on success,
// 0 when the storage could not be read (the bar says why).
int rudoro_web_refresh_drive();
// Suspends while the file of /A at the path is stored; 1 once the storage has
// it, 0 when storing failed (the bar says why).
int rudoro_web_store_file(const char* path);
void rudoro_web_bell();
void rudoro_web_ended(int code);
// The program's stores, which the page hands back when it asks for the
// current program (page_exports.cpp); and a program link that was refused.
void rudoro_web_offer_stores(const void* stores);
void rudoro_web_link_refused();
}
