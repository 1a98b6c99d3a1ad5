// The control ids of the page list of the printed full offer (template 116) that the list and the
// tests name.
#pragma once

namespace print_page_list {

// The pages, one check box a row.
inline constexpr int kPageList = 1210;

}  // namespace print_page_list
