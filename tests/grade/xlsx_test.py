#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The workbook of `rudoro-batch grade --format xlsx --output FILE`, read back
# with openpyxl as a spreadsheet program would read it: its two sheets, their
# rows, numbers as numbers, the header rows frozen, columns that fit; and
# the refusals: xlsx without --output, and a workbook that cannot be written.
# Usage: xlsx_test.py RUDORO_BATCH
import os
import subprocess
import sys
import tempfile
import unittest

import openpyxl

BATCH = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/rudoro-batch")

TASK = """title = "Сумма"
[[case]]
name = "simple"
input = [2, 3]
output = [5]
points = 2
[[case]]
input = [7, 0]
error = "Деление на нуль"
[[case]]
name = "secret"
input = [1, 1]
output = [2]
hidden = true
"""

PROGRAMS = {
    "anna.avt": ["INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "DIV A,B,C", "STOP"],
    "boris.avt": ["INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"],
    "vera.pas": ["var a: integer;", "begin read(a); write(a, b) end."],
}


def grade(folder, *args):
    return subprocess.run([BATCH, "grade", "task.toml", "class", *args], cwd=folder,
                          capture_output=True, text=True)


class Workbook(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        with open(os.path.join(self.folder, "task.toml"), "w", encoding="utf-8") as task:
            task.write(TASK)
        os.mkdir(os.path.join(self.folder, "class"))
        for name, lines in PROGRAMS.items():
            with open(os.path.join(self.folder, "class", name), "w", newline="") as program:
                program.write("".join(line + "\r\n" for line in lines))

    def tearDown(self):
        self.scratch.cleanup()

    def test_sheets_rows_numbers_and_widths(self):
        result = grade(self.folder, "--format", "xlsx", "--output", "report.xlsx")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", ""))
        book = openpyxl.load_workbook(os.path.join(self.folder, "report.xlsx"))
        self.assertEqual(book.sheetnames, ["Итоги", "Случаи"])
        totals = list(book["Итоги"].iter_rows(values_only=True))
        self.assertEqual(totals, [
            ("файл", "язык", "пройдено (из 3)", "баллы (из 4)", "первый непройденный случай"),
            ("class/anna.avt", "Автокод", 3, 4, None),
            ("class/boris.avt", "Автокод", 0, 0,
             "simple: ввод 2 3; ждали 5; получили -1"),
            ("class/vera.pas", "Паскаль", 0, 0,
             "не транслируется: 2:26: Неизвестный идентификатор"),
        ])
        cases = list(book["Случаи"].iter_rows(values_only=True))
        self.assertEqual(cases, [
            ("файл", "случай", "результат", "ввод", "ожидалось", "получено"),
            ("class/anna.avt", "simple", "пройден", "2 3", "5", "5"),
            ("class/anna.avt", "случай 2", "пройден", "7 0", "Деление на нуль",
             "7, Деление на нуль (адрес 10; Автокод, строка 5)"),
            ("class/anna.avt", "secret", "пройден", None, None, None),
            ("class/boris.avt", "simple", "не пройден", "2 3", "5", "-1"),
            ("class/boris.avt", "случай 2", "не пройден", "7 0", "Деление на нуль", "7"),
            ("class/boris.avt", "secret", "не пройден", None, None, None),
            ("class/vera.pas", None, "не пройден", None, None,
             "не транслируется: 2:26: Неизвестный идентификатор"),
        ])
        for sheet in book:
            self.assertEqual(sheet.freeze_panes, "A2", sheet.title)
            for column in sheet.iter_cols():
                widest = max(len(str(cell.value)) for cell in column if cell.value is not None)
                width = sheet.column_dimensions[column[0].column_letter].width
                self.assertGreaterEqual(width, min(widest, 80), (sheet.title, column[0].value))
                self.assertLessEqual(width, max(widest, 10) + 4, (sheet.title, column[0].value))

    def test_xlsx_only_into_a_file(self):
        result = grade(self.folder, "--format", "xlsx")
        self.assertEqual(result.returncode, 64)
        self.assertIn("--format xlsx пишет книгу только в файл: нужна --output ФАЙЛ",
                      result.stderr)
        self.assertEqual(result.stdout, "")

    def test_unwritable_workbook_leaves_nothing(self):
        result = grade(self.folder, "--format", "xlsx", "--output", "missing/report.xlsx")
        self.assertEqual(result.returncode, 74)
        self.assertIn("missing/report.xlsx: ", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "missing")))
        self.assertEqual(sorted(os.listdir(self.folder)), ["class", "task.toml"])


if __name__ == "__main__":
    unittest.main()
