// Sets the product information, a short text of ours, as the PDF document the program appends to
// every full offer. Run at build time:
//
//   corva_productinfo <text source> <logo JPEG> <output PDF>
//
// The source's lines are those of tools/textdoc/TextSource.h.
#include <cstdio>
#include <fstream>

#include "tools/textdoc/TextPdf.h"
#include "tools/textdoc/TextSource.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: corva_productinfo <text source> <logo JPEG> <output PDF>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "corva_productinfo: cannot read %s\n", argv[1]);
        return 1;
    }
    const PdfLook look{argv[2], "TALVOR EMBRA Biztosító – Vállalkozói vagyon- és felelősségbiztosítás – Termékismertető",
                       "Termekismerteto"};
    return WriteTextPdf(ReadTextSource(source), look, argv[3]) ? 0 : 1;
}
