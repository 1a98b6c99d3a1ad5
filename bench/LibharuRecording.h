// The bare baseline of the PDF benchmarks: what the program hands the PDF library while it writes a
// document is recorded once (the drawing calls, with their texts, boxes, fonts and pictures), and
// a plain program then writes the same pages with the same library calls, nothing measured,
// converted or formatted in between.
//
// The drawing calls are caught with the linker's --wrap (bench/CMakeLists.txt names them for
// bench_PdfDocuments only): every call of the program and of this file goes through __wrap_X,
// which records it while a recording is on and calls the library's __real_X. Include this header
// in one source file.
#pragma once

#include <hpdf.h>

#include <map>
#include <string>
#include <vector>

namespace libharu_recording {

// One value per wrapped call, plus Page for a new page. WriteRecorded switches on it, and the
// value decides how a Step's numbers, index and text are read.
enum class Call {
    Page, Size, RgbFill, RgbStroke, LineWidth, MoveTo, LineTo, Stroke, Rectangle, Fill, BeginText, EndText, FontAndSize,
    TextLeading, TextMatrix, TextRect, TextOut, DrawImage, UriLink, LinkBorder
};

// One recorded call. The numbers are the call's arguments in the order its wrapper passed them,
// with unused slots left at 0. For example, MoveTo(10, 20) keeps numbers {10, 20, 0, 0, 0, 0}.
struct Step {
    Call call;
    size_t page = 0;      // the document's page the call draws on, counted from 0
    float numbers[6] = {};  // coordinates, colours, sizes, as the call took them
    int index = 0;        // font or picture of the recording; alignment; landscape
    std::string text{};   // a text, a link's address
};

// Only one of the two is filled. WriteRecorded reloads from the file when path is non-empty and
// from the bytes otherwise.
struct Picture {
    std::string path{};          // loaded from a file, or
    std::vector<HPDF_BYTE> bytes{};  // from memory
};

// One document's recorded calls. Fonts and pictures are listed once each and the steps refer to
// them by position. fontIndex and pictureIndex map the recorded run's library handles to those
// positions, so they mean something only while that document lives.
struct Recording {
    std::vector<Step> steps;
    std::vector<std::pair<std::string, std::string>> fonts;  // name and encoding
    std::vector<Picture> pictures;
    // Counts the pages added so far. Each new page takes the current count as its number, so the
    // pages are numbered 0, 1, 2 in the order they were added.
    size_t pages = 0;
    std::map<HPDF_Font, int> fontIndex;
    std::map<HPDF_Image, int> pictureIndex;
};

// The documents under way while recording (a document the program only measures with and never
// saves is dropped), and the saved ones in the order they were saved.
struct Recorder {
    // Keyed by the document handle. A document enters the first time one of its pages or pictures
    // passes a wrapper while the recording is on.
    std::map<HPDF_Doc, Recording> open;
    // Maps each page added during the recording to its document and its number in that document.
    // Drawing on a page missing from this map is not recorded.
    std::map<HPDF_Page, std::pair<HPDF_Doc, size_t>> pages;
    // Copies taken at the moment of saving, so drawing done afterwards, or freeing the document,
    // leaves them unchanged.
    std::vector<Recording> saved;

    // Appends a step for the page's document and returns it, or null for a page that was not added
    // while recording. The pointer stays valid only until the next step is pushed into that same
    // vector, so each wrapper fills it in at once.
    Step* Add(HPDF_Page page, Call call) {
        auto found = pages.find(page);
        if (found == pages.end()) return nullptr;
        Recording& recording = open[found->second.first];
        recording.steps.push_back(Step{.call = call, .page = found->second.second});
        return &recording.steps.back();
    }
    // Uses the same lookup as Add, so it finds a recording exactly when Add has just appended a
    // step to it. That is why the wrappers may take steps.back() after this check.
    Recording* Of(HPDF_Page page) {
        auto found = pages.find(page);
        return found == pages.end() ? nullptr : &open[found->second.first];
    }
};

// Null means nothing is recorded, and every wrapper just passes its call on to the library.
inline Recorder* g_Recorder = nullptr;

// Writes the recorded documents' pages, one after the other, as one document with the program's
// compression, to a file.
inline bool WriteRecorded(const std::vector<Recording>& documents, const char* path) {
    // Because this file's own library calls also go through the wrappers, a recording left on
    // while this runs records the replayed document as well. No error handler is passed, so a
    // failing call is noticed only through the final save status.
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    if (!doc) return false;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    // The handles in a recording belong to the recorded document. So each document's fonts and
    // pictures are created again in the new one, in their recorded order, and that order is what
    // the steps' indices point into.
    for (const Recording& recording : documents) {
        std::vector<HPDF_Font> fonts;
        for (const auto& [name, encoding] : recording.fonts) fonts.push_back(HPDF_GetFont(doc, name.c_str(), encoding.c_str()));
        std::vector<HPDF_Image> pictures;
        for (const Picture& picture : recording.pictures) {
            pictures.push_back(picture.path.empty() ? HPDF_LoadJpegImageFromMem(doc, picture.bytes.data(),
                                                                                 static_cast<HPDF_UINT>(picture.bytes.size()))
                                                    : HPDF_LoadJpegImageFromFile(doc, picture.path.c_str()));
        }
        // Kept per recording, because step.page counts from 0 within its own document. This works
        // because the AddPage wrapper records a Page step before any drawing on that page.
        std::vector<HPDF_Page> pages;
        // The link made last. A LinkBorder step applies to it, as the recorded border applied to
        // the link created just before.
        HPDF_Annotation link = nullptr;
        for (const Step& step : recording.steps) {
            const float* n = step.numbers;
            if (step.call == Call::Page) {
                pages.push_back(HPDF_AddPage(doc));
                continue;
            }
            HPDF_Page page = pages[step.page];
            switch (step.call) {
            // Page steps are handled before the switch. This case only keeps every enumerator
            // covered.
            case Call::Page: break;
            case Call::Size:
                // The page size was stored as a float in n[0] and the direction in index. Both are
                // cast back to the library's enums.
                HPDF_Page_SetSize(page, static_cast<HPDF_PageSizes>(n[0]), static_cast<HPDF_PageDirection>(step.index));
                break;
            case Call::RgbFill: HPDF_Page_SetRGBFill(page, n[0], n[1], n[2]); break;
            case Call::RgbStroke: HPDF_Page_SetRGBStroke(page, n[0], n[1], n[2]); break;
            case Call::LineWidth: HPDF_Page_SetLineWidth(page, n[0]); break;
            case Call::MoveTo: HPDF_Page_MoveTo(page, n[0], n[1]); break;
            case Call::LineTo: HPDF_Page_LineTo(page, n[0], n[1]); break;
            case Call::Stroke: HPDF_Page_Stroke(page); break;
            case Call::Rectangle: HPDF_Page_Rectangle(page, n[0], n[1], n[2], n[3]); break;
            case Call::Fill: HPDF_Page_Fill(page); break;
            case Call::BeginText: HPDF_Page_BeginText(page); break;
            case Call::EndText: HPDF_Page_EndText(page); break;
            case Call::FontAndSize: HPDF_Page_SetFontAndSize(page, fonts[static_cast<size_t>(step.index)], n[0]); break;
            case Call::TextLeading: HPDF_Page_SetTextLeading(page, n[0]); break;
            case Call::TextMatrix: HPDF_Page_SetTextMatrix(page, n[0], n[1], n[2], n[3], n[4], n[5]); break;
            case Call::TextRect:
                HPDF_Page_TextRect(page, n[0], n[1], n[2], n[3], step.text.c_str(),
                                   static_cast<HPDF_TextAlignment>(step.index), nullptr);
                break;
            case Call::TextOut: HPDF_Page_TextOut(page, n[0], n[1], step.text.c_str()); break;
            case Call::DrawImage:
                HPDF_Page_DrawImage(page, pictures[static_cast<size_t>(step.index)], n[0], n[1], n[2], n[3]);
                break;
            case Call::UriLink:
                // The rectangle was recorded as left, bottom, right, top. It is rebuilt here in
                // HPDF_Rect's own field order.
                link = HPDF_Page_CreateURILinkAnnot(page, HPDF_Rect{n[0], n[1], n[2], n[3]}, step.text.c_str());
                break;
            case Call::LinkBorder: HPDF_LinkAnnot_SetBorderStyle(link, n[0], static_cast<HPDF_UINT16>(n[1]), static_cast<HPDF_UINT16>(n[2])); break;
            }
        }
    }
    // The result is true only when the save returned HPDF_OK, and the document is freed either
    // way.
    const bool written = HPDF_SaveToFile(doc, path) == HPDF_OK;
    HPDF_Free(doc);
    return written;
}

}  // namespace libharu_recording

// ---- The wrapped calls ---------------------------------------------------------------------------

extern "C" {

// Declares each library original under its __real_ name. With --wrap, the linker binds these
// declarations to the library's own functions.
#define CORVA_REAL(ret, name, ...) ret __real_##name(__VA_ARGS__);
CORVA_REAL(HPDF_Page, HPDF_AddPage, HPDF_Doc)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetSize, HPDF_Page, HPDF_PageSizes, HPDF_PageDirection)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetRGBFill, HPDF_Page, HPDF_REAL, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetRGBStroke, HPDF_Page, HPDF_REAL, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetLineWidth, HPDF_Page, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_MoveTo, HPDF_Page, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_LineTo, HPDF_Page, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_Stroke, HPDF_Page)
CORVA_REAL(HPDF_STATUS, HPDF_Page_Rectangle, HPDF_Page, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_Fill, HPDF_Page)
CORVA_REAL(HPDF_STATUS, HPDF_Page_BeginText, HPDF_Page)
CORVA_REAL(HPDF_STATUS, HPDF_Page_EndText, HPDF_Page)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetFontAndSize, HPDF_Page, HPDF_Font, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetTextLeading, HPDF_Page, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_SetTextMatrix, HPDF_Page, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_STATUS, HPDF_Page_TextRect, HPDF_Page, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL, const char*,
           HPDF_TextAlignment, HPDF_UINT*)
CORVA_REAL(HPDF_STATUS, HPDF_Page_TextOut, HPDF_Page, HPDF_REAL, HPDF_REAL, const char*)
CORVA_REAL(HPDF_STATUS, HPDF_Page_DrawImage, HPDF_Page, HPDF_Image, HPDF_REAL, HPDF_REAL, HPDF_REAL, HPDF_REAL)
CORVA_REAL(HPDF_Annotation, HPDF_Page_CreateURILinkAnnot, HPDF_Page, HPDF_Rect, const char*)
CORVA_REAL(HPDF_STATUS, HPDF_LinkAnnot_SetBorderStyle, HPDF_Annotation, HPDF_REAL, HPDF_UINT16, HPDF_UINT16)
CORVA_REAL(HPDF_Image, HPDF_LoadJpegImageFromMem, HPDF_Doc, const HPDF_BYTE*, HPDF_UINT)
CORVA_REAL(HPDF_Image, HPDF_LoadJpegImageFromFile, HPDF_Doc, const char*)
CORVA_REAL(HPDF_STATUS, HPDF_SaveToStream, HPDF_Doc)
CORVA_REAL(HPDF_STATUS, HPDF_SaveToFile, HPDF_Doc, const char*)
CORVA_REAL(void, HPDF_Free, HPDF_Doc)
#undef CORVA_REAL

}  // extern "C"

namespace libharu_recording {

// A drawing call on a page: recorded with its numbers when a recording is on, then passed on.
#define CORVA_DRAW(call, ...)                                                        \
    if (Step* step = g_Recorder ? g_Recorder->Add(page, Call::call) : nullptr) {          \
        const float numbers[] = {0, __VA_ARGS__};                                          \
        std::copy(std::begin(numbers) + 1, std::end(numbers), step->numbers);               \
    }

// Copies the document's recording at this moment. A document saved twice appears twice in saved. A
// document with no recording is ignored.
inline void Saved(HPDF_Doc doc) {
    if (!g_Recorder) return;
    auto found = g_Recorder->open.find(doc);
    if (found != g_Recorder->open.end()) g_Recorder->saved.push_back(found->second);
}

// try_emplace offers the next free position, and only a font not yet seen appends its name and
// encoding. For example, fonts A, B, A get the indices 0, 1, 0, and fonts holds two entries.
inline int Intern(Recording& recording, HPDF_Font font) {
    auto [known, added] = recording.fontIndex.try_emplace(font, static_cast<int>(recording.fonts.size()));
    if (added) recording.fonts.emplace_back(HPDF_Font_GetFontName(font), HPDF_Font_GetEncodingName(font));
    return known->second;
}

}  // namespace libharu_recording

extern "C" {

using namespace libharu_recording;

// The real call runs first so the page handle exists. A failed call returns null and leaves no
// trace, and a page added while no recording is on is never mapped.
HPDF_Page __wrap_HPDF_AddPage(HPDF_Doc doc) {
    HPDF_Page page = __real_HPDF_AddPage(doc);
    if (g_Recorder && page) {
        Recording& recording = g_Recorder->open[doc];
        g_Recorder->pages[page] = {doc, recording.pages++};
        g_Recorder->Add(page, Call::Page);
    }
    return page;
}
// The macro has appended the Size step when the page is known, so back() is that step. The
// direction is kept in its index.
HPDF_STATUS __wrap_HPDF_Page_SetSize(HPDF_Page page, HPDF_PageSizes size, HPDF_PageDirection direction) {
    CORVA_DRAW(Size, static_cast<float>(size))
    if (g_Recorder && g_Recorder->Of(page)) g_Recorder->Of(page)->steps.back().index = static_cast<int>(direction);
    return __real_HPDF_Page_SetSize(page, size, direction);
}
HPDF_STATUS __wrap_HPDF_Page_SetRGBFill(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
    CORVA_DRAW(RgbFill, r, g, b)
    return __real_HPDF_Page_SetRGBFill(page, r, g, b);
}
HPDF_STATUS __wrap_HPDF_Page_SetRGBStroke(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
    CORVA_DRAW(RgbStroke, r, g, b)
    return __real_HPDF_Page_SetRGBStroke(page, r, g, b);
}
HPDF_STATUS __wrap_HPDF_Page_SetLineWidth(HPDF_Page page, HPDF_REAL width) {
    CORVA_DRAW(LineWidth, width)
    return __real_HPDF_Page_SetLineWidth(page, width);
}
HPDF_STATUS __wrap_HPDF_Page_MoveTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
    CORVA_DRAW(MoveTo, x, y)
    return __real_HPDF_Page_MoveTo(page, x, y);
}
HPDF_STATUS __wrap_HPDF_Page_LineTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
    CORVA_DRAW(LineTo, x, y)
    return __real_HPDF_Page_LineTo(page, x, y);
}
HPDF_STATUS __wrap_HPDF_Page_Stroke(HPDF_Page page) {
    CORVA_DRAW(Stroke)
    return __real_HPDF_Page_Stroke(page);
}
HPDF_STATUS __wrap_HPDF_Page_Rectangle(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, HPDF_REAL w, HPDF_REAL h) {
    CORVA_DRAW(Rectangle, x, y, w, h)
    return __real_HPDF_Page_Rectangle(page, x, y, w, h);
}
HPDF_STATUS __wrap_HPDF_Page_Fill(HPDF_Page page) {
    CORVA_DRAW(Fill)
    return __real_HPDF_Page_Fill(page);
}
HPDF_STATUS __wrap_HPDF_Page_BeginText(HPDF_Page page) {
    CORVA_DRAW(BeginText)
    return __real_HPDF_Page_BeginText(page);
}
HPDF_STATUS __wrap_HPDF_Page_EndText(HPDF_Page page) {
    CORVA_DRAW(EndText)
    return __real_HPDF_Page_EndText(page);
}
// Fonts are listed per document, because font handles belong to the document that made them.
HPDF_STATUS __wrap_HPDF_Page_SetFontAndSize(HPDF_Page page, HPDF_Font font, HPDF_REAL size) {
    CORVA_DRAW(FontAndSize, size)
    if (Recording* recording = g_Recorder ? g_Recorder->Of(page) : nullptr) {
        recording->steps.back().index = Intern(*recording, font);
    }
    return __real_HPDF_Page_SetFontAndSize(page, font, size);
}
HPDF_STATUS __wrap_HPDF_Page_SetTextLeading(HPDF_Page page, HPDF_REAL leading) {
    CORVA_DRAW(TextLeading, leading)
    return __real_HPDF_Page_SetTextLeading(page, leading);
}
HPDF_STATUS __wrap_HPDF_Page_SetTextMatrix(HPDF_Page page, HPDF_REAL a, HPDF_REAL b, HPDF_REAL c, HPDF_REAL d,
                                           HPDF_REAL x, HPDF_REAL y) {
    CORVA_DRAW(TextMatrix, a, b, c, d, x, y)
    return __real_HPDF_Page_SetTextMatrix(page, a, b, c, d, x, y);
}
// The text is copied into the step, because the caller's pointer need not outlive the call. The
// length output is not recorded, and the replay passes null for it.
HPDF_STATUS __wrap_HPDF_Page_TextRect(HPDF_Page page, HPDF_REAL left, HPDF_REAL top, HPDF_REAL right,
                                      HPDF_REAL bottom, const char* text, HPDF_TextAlignment align, HPDF_UINT* length) {
    CORVA_DRAW(TextRect, left, top, right, bottom)
    if (g_Recorder && g_Recorder->Of(page)) {
        Step& step = g_Recorder->Of(page)->steps.back();
        step.text = text;
        step.index = static_cast<int>(align);
    }
    return __real_HPDF_Page_TextRect(page, left, top, right, bottom, text, align, length);
}
HPDF_STATUS __wrap_HPDF_Page_TextOut(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, const char* text) {
    CORVA_DRAW(TextOut, x, y)
    if (g_Recorder && g_Recorder->Of(page)) g_Recorder->Of(page)->steps.back().text = text;
    return __real_HPDF_Page_TextOut(page, x, y, text);
}
// The index is the position the loading wrapper gave this image in the same recording.
HPDF_STATUS __wrap_HPDF_Page_DrawImage(HPDF_Page page, HPDF_Image image, HPDF_REAL x, HPDF_REAL y, HPDF_REAL w,
                                       HPDF_REAL h) {
    CORVA_DRAW(DrawImage, x, y, w, h)
    if (g_Recorder && g_Recorder->Of(page)) g_Recorder->Of(page)->steps.back().index = g_Recorder->Of(page)->pictureIndex[image];
    return __real_HPDF_Page_DrawImage(page, image, x, y, w, h);
}
// The rectangle's fields are stored in the order WriteRecorded reads them back to build an
// HPDF_Rect.
HPDF_Annotation __wrap_HPDF_Page_CreateURILinkAnnot(HPDF_Page page, HPDF_Rect rect, const char* uri) {
    CORVA_DRAW(UriLink, rect.left, rect.bottom, rect.right, rect.top)
    if (g_Recorder && g_Recorder->Of(page)) g_Recorder->Of(page)->steps.back().text = uri;
    return __real_HPDF_Page_CreateURILinkAnnot(page, rect, uri);
}
// A link handle carries no page. So a LinkBorder step goes to every open recording whose last step
// is a UriLink, and it takes that link's page.
HPDF_STATUS __wrap_HPDF_LinkAnnot_SetBorderStyle(HPDF_Annotation link, HPDF_REAL width, HPDF_UINT16 dashOn,
                                                 HPDF_UINT16 dashOff) {
    // The border belongs to the link made last, on the page drawn last.
    if (g_Recorder && !g_Recorder->open.empty()) {
        for (auto& [doc, recording] : g_Recorder->open) {
            if (recording.steps.empty() || recording.steps.back().call != Call::UriLink) continue;
            recording.steps.push_back(Step{.call = Call::LinkBorder, .page = recording.steps.back().page,
                                           .numbers = {width, static_cast<float>(dashOn), static_cast<float>(dashOff)}});
        }
    }
    return __real_HPDF_LinkAnnot_SetBorderStyle(link, width, dashOn, dashOff);
}
// The bytes are copied, because the caller's buffer need not outlive the load and the replay loads
// from this copy.
HPDF_Image __wrap_HPDF_LoadJpegImageFromMem(HPDF_Doc doc, const HPDF_BYTE* bytes, HPDF_UINT size) {
    HPDF_Image image = __real_HPDF_LoadJpegImageFromMem(doc, bytes, size);
    if (g_Recorder && image) {
        Recording& recording = g_Recorder->open[doc];
        recording.pictureIndex[image] = static_cast<int>(recording.pictures.size());
        recording.pictures.push_back(Picture{.bytes = std::vector<HPDF_BYTE>(bytes, bytes + size)});
    }
    return image;
}
// Only the path is kept, so the replay reads the file again when it writes.
HPDF_Image __wrap_HPDF_LoadJpegImageFromFile(HPDF_Doc doc, const char* path) {
    HPDF_Image image = __real_HPDF_LoadJpegImageFromFile(doc, path);
    if (g_Recorder && image) {
        Recording& recording = g_Recorder->open[doc];
        recording.pictureIndex[image] = static_cast<int>(recording.pictures.size());
        recording.pictures.push_back(Picture{.path = path});
    }
    return image;
}
// Both ways of saving mark the document as saved before the real save runs.
HPDF_STATUS __wrap_HPDF_SaveToStream(HPDF_Doc doc) {
    Saved(doc);
    return __real_HPDF_SaveToStream(doc);
}
HPDF_STATUS __wrap_HPDF_SaveToFile(HPDF_Doc doc, const char* path) {
    Saved(doc);
    return __real_HPDF_SaveToFile(doc, path);
}
// Drops the document's recording and every page entry that points to it. A document that was only
// measured and never saved therefore leaves nothing behind, and a later document that reuses a
// handle starts afresh. Copies already in saved stay.
void __wrap_HPDF_Free(HPDF_Doc doc) {
    if (g_Recorder) {
        g_Recorder->open.erase(doc);
        std::erase_if(g_Recorder->pages, [doc](const auto& entry) { return entry.second.first == doc; });
    }
    __real_HPDF_Free(doc);
}

}  // extern "C"

#undef CORVA_DRAW
