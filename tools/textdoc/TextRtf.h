// Sets a text source's blocks as rich text in the subset the program's rich edit reads (Windows-1250
// text, font and colour tables, \b, \i, \fs, \cf, \pard, \li, \fi, \tx, \tab, \par).
#pragma once

#include <string>
#include <vector>

#include "tools/textdoc/TextSource.h"

std::string TextRtf(const std::vector<Block>& blocks);
