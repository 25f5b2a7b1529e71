// SPDX-License-Identifier: MIT
// A text file of drive A: for today's editors.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The file's text in UTF-8: its lines decoded as a load decodes them (code
// page 866, UTF-8 or Windows-1251, shell/text_file_decode.h), none cut, each
// followed by CR LF. Control codes (a tab, say) stay as they are.
std::string Utf8Text(std::string_view fileBytes);

}  // namespace web
