// The controls of the equipment and computer table editor, besides OK and Cancel.
#pragma once

namespace table_editor {

// The grid of the table's rows, made at run time.
inline constexpr int kGridId = 101;

}  // namespace table_editor
