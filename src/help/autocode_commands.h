// SPDX-License-Identifier: MIT
// The table of operation codes and mnemonics that the Автокод topic and the
// source editor topic both show.
#pragma once

#include <string_view>

namespace help {

// Holds a ready-drawn table, one string for each screen row, so that pages can show it without any
// layout of their own. The frame lines up only while every row has the same number of characters,
// so a longer cell means widening the borders and all other rows too. Count characters, not
// size(), which gives bytes and differs between frame and text rows.
inline constexpr std::string_view kAutocodeCommandTable[] = {
    "      ┌─────┬──────────┬─────────────┬──────────────────────────────┐",
    "      │ КОП │ Мнемокод │  Операнды   │           Операция           │",
    "      ├─────┼──────────┼─────────────┼──────────────────────────────┤",
    "      │ 00  │   MOV    │ a, r        │ пересылка: a => r            │",
    "      │ 01  │   ADD    │ a, b, r     │ сложение: a + b => r         │",
    "      │ 02  │   SUB    │ a, b, r     │ вычитание: a - b => r        │",
    "      │ 03  │   MUL    │ a, b, r     │ умножение: a * b => r        │",
    "      │ 04  │   DIV    │ a, b, r     │ деление нацело: a div b => r │",
    "      │ 05  │   MOD    │ a, b, r     │ остаток: a mod b => r        │",
    "      │ 0A  │   IFGO   │ метка       │ переход, если результат > 0  │",
    "      │ 0B  │    GO    │ метка       │ переход к метке              │",
    "      │ 77  │   STOP   │             │ останов                      │",
    "      │ FF  │   NOP    │             │ пустая операция              │",
    "      └─────┴──────────┴─────────────┴──────────────────────────────┘",
};

}  // namespace help
