// SPDX-License-Identifier: MIT
// What a file name may be made of; told on the load and on the save page.
#pragma once

#include <string_view>

namespace help {

inline constexpr std::string_view kFileNameRules[] = {
    " Имя файла составляйте из имени и расширения. Имя - от 1 до 8 символов;",
    " расширения может не быть, а если оно есть, это точка и от 1 до 3",
    " символов. В имени и расширении можно использовать латинские буквы,",
    " цифры и 13 знаков:   $  %  &  #  _  ~  !  @  ^  (  )  {  }",
    " Пишите имя всегда одинаково: PROG.PAS и prog.pas бывают разными файлами.",
};

}  // namespace help
