// SPDX-License-Identifier: MIT
// The TOML reader's mistakes in the words of the task file's author:
// "Error while parsing array: encountered end-of-file" becomes
// "ошибка в записи списка: текст кончился раньше времени". A reason without a
// translation keeps the reader's own words after the Russian head.
#pragma once

#include <string>
#include <string_view>

namespace grade {

// Code page 866; characters the code page lacks show as "?".
std::string TomlMistakeText(std::string_view description);

}  // namespace grade
