// The text of a document page by page, and the rows of a table of (page, texts it shows, texts it
// must not show) checked against it.
#pragma once

#include <string>
#include <vector>

namespace pagetext {

// Every page's text (pdftotext -layout), runs of blanks within a line folded into one.
std::vector<std::string> PagesOf(const std::string& pdf);

// Whether the text holds part where it stands on its own: a number is not found inside a longer
// one ("2.000" is not in "52.000" nor in "2.0001").
bool HasWhole(const std::string& text, const std::string& part);

struct PageRow {
    int page;  // 1-based
    std::vector<std::string> shows;
    std::vector<std::string> lacks;
};

void ExpectRows(const std::vector<std::string>& pages, const std::vector<PageRow>& rows);

template <std::size_t N>
void ExpectRows(const std::vector<std::string>& pages, const PageRow (&rows)[N]) {
    ExpectRows(pages, std::vector<PageRow>(rows, rows + N));
}

}  // namespace pagetext
