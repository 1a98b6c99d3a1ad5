#include "output/AppendProductInfo.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "output/PdfFile.h"
#include "platform/core/CException.h"
#include "platform/core/Resources.h"

// The PDF library reports errors by jumping back to the fz_try of the function that called it.
// Every function below therefore catches the library's errors in its own frame, holds only the
// library's own objects, released in fz_always, and gives a failure to its caller as a result; no
// jump ever leaves one of our functions.

fz_context* g_MergeContext = nullptr;
pdf_document* g_MergeTargetDoc = nullptr;
pdf_document* g_MergeSourceDoc = nullptr;

namespace {

constexpr UINT kProductInformation = 156;

// What a copied page takes from its source page, once the page tree's inherited items have been
// copied down onto the page.
pdf_obj* const kPageKeys[] = {PDF_NAME(Contents), PDF_NAME(Resources), PDF_NAME(MediaBox),
                              PDF_NAME(CropBox),  PDF_NAME(BleedBox),  PDF_NAME(TrimBox),
                              PDF_NAME(ArtBox),   PDF_NAME(Rotate),    PDF_NAME(UserUnit)};

}  // namespace

bool GraftPage(int page, int position, pdf_graft_map* map) {
    fz_context* ctx = g_MergeContext;
    pdf_obj* copy = nullptr;
    pdf_obj* reference = nullptr;
    fz_var(copy);
    fz_var(reference);
    fz_try(ctx) {
        pdf_obj* source = pdf_lookup_page_obj(ctx, g_MergeSourceDoc, page - 1);
        pdf_flatten_inheritable_page_items(ctx, source);
        copy = pdf_new_dict(ctx, g_MergeTargetDoc, 4);
        pdf_dict_put(ctx, copy, PDF_NAME(Type), PDF_NAME(Page));
        for (pdf_obj* key : kPageKeys) {
            if (pdf_obj* value = pdf_dict_get(ctx, source, key))
                pdf_dict_put_drop(ctx, copy, key, pdf_graft_mapped_object(ctx, map, value));
        }
        pdf_obj* added = copy;
        copy = nullptr;
        reference = pdf_add_object_drop(ctx, g_MergeTargetDoc, added);
        if (position < 0) {
            // After the last page: the last child of the page tree's root comes after every page,
            // whatever the tree's shape. The library's own insertion would look the last page up
            // first, reading every page object of a long document.
            pdf_obj* root = pdf_dict_getp(ctx, pdf_trailer(ctx, g_MergeTargetDoc), "Root/Pages");
            pdf_obj* kids = pdf_dict_get(ctx, root, PDF_NAME(Kids));
            if (!pdf_is_array(ctx, kids)) fz_throw(ctx, FZ_ERROR_GENERIC, "no page tree");
            pdf_array_push(ctx, kids, reference);
            pdf_dict_put(ctx, reference, PDF_NAME(Parent), root);
            pdf_dict_put_int(ctx, root, PDF_NAME(Count), pdf_dict_get_int(ctx, root, PDF_NAME(Count)) + 1);
        } else {
            // The library counts from 0.
            pdf_insert_page(ctx, g_MergeTargetDoc, position - 1, reference);
        }
    }
    fz_always(ctx) {
        pdf_drop_obj(ctx, reference);
        pdf_drop_obj(ctx, copy);
    }
    fz_catch(ctx) {
        return false;
    }
    return true;
}

bool MergePageRange(const char* range) {
    fz_context* ctx = g_MergeContext;
    pdf_graft_map* map = nullptr;
    fz_var(map);
    fz_try(ctx) {
        const int count = pdf_count_pages(ctx, g_MergeSourceDoc);
        if (count == 0) fz_throw(ctx, FZ_ERROR_GENERIC, "no pages");
        // One graft map per source copies what its pages share (fonts, images) once.
        map = pdf_new_graft_map(ctx, g_MergeTargetDoc);
        int first = 0;
        int last = 0;
        const char* rest = range;
        while ((rest = fz_parse_page_range(ctx, rest, &first, &last, count))) {
            const int step = first <= last ? 1 : -1;
            for (int page = first;; page += step) {
                if (!GraftPage(page, -1, map)) fz_throw(ctx, FZ_ERROR_GENERIC, "page not copied");
                if (page == last) break;
            }
        }
    }
    fz_always(ctx) {
        pdf_drop_graft_map(ctx, map);
    }
    fz_catch(ctx) {
        return false;
    }
    return true;
}

namespace {

// A document's bytes in the pieces they are held in, with where each piece ends.
struct Pieces {
    explicit Pieces(std::span<const std::span<const BYTE>> held) : spans(held.begin(), held.end()) {
        for (std::span<const BYTE> piece : spans) ends.push_back((ends.empty() ? 0 : ends.back()) + piece.size());
    }
    size_t Size() const { return ends.empty() ? 0 : ends.back(); }

    std::vector<std::span<const BYTE>> spans;
    std::vector<size_t> ends;
};

// Where a stream over pieces reads next.
struct PieceCursor {
    const Pieces* pieces;
    size_t next;  // the piece the stream reads after the one it holds
};

int NextPiece(fz_context*, fz_stream* stream, size_t) {
    auto* cursor = static_cast<PieceCursor*>(stream->state);
    if (cursor->next >= cursor->pieces->spans.size()) return EOF;
    const std::span<const BYTE> piece = cursor->pieces->spans[cursor->next];
    stream->rp = const_cast<unsigned char*>(piece.data());
    stream->wp = stream->rp + piece.size();
    stream->pos = static_cast<int64_t>(cursor->pieces->ends[cursor->next]);
    ++cursor->next;
    return *stream->rp++;
}

// The library hands over an offset from the start (SEEK_SET) or from the end (SEEK_END).
void SeekPiece(fz_context*, fz_stream* stream, int64_t offset, int whence) {
    auto* cursor = static_cast<PieceCursor*>(stream->state);
    const Pieces& pieces = *cursor->pieces;
    const int64_t size = static_cast<int64_t>(pieces.Size());
    const int64_t target = std::clamp<int64_t>(whence == SEEK_END ? size + offset : offset, 0, size);
    const size_t index = static_cast<size_t>(
        std::upper_bound(pieces.ends.begin(), pieces.ends.end(), static_cast<size_t>(target)) - pieces.ends.begin());
    if (index >= pieces.spans.size()) {
        stream->rp = stream->wp = nullptr;
        stream->pos = size;
        cursor->next = pieces.spans.size();
        return;
    }
    const std::span<const BYTE> piece = pieces.spans[index];
    const int64_t start = static_cast<int64_t>(pieces.ends[index] - piece.size());
    stream->rp = const_cast<unsigned char*>(piece.data()) + (target - start);
    stream->wp = const_cast<unsigned char*>(piece.data()) + piece.size();
    stream->pos = static_cast<int64_t>(pieces.ends[index]);
    cursor->next = index + 1;
}

void DropPieceCursor(fz_context* ctx, void* state) { fz_free(ctx, state); }

// A stream that reads the pieces in turn without copying them, or nullptr.
fz_stream* OpenPieces(fz_context* ctx, const Pieces& pieces) {
    PieceCursor* cursor = nullptr;
    fz_stream* stream = nullptr;
    fz_var(cursor);
    fz_var(stream);
    fz_try(ctx) {
        cursor = fz_malloc_struct(ctx, PieceCursor);
        cursor->pieces = &pieces;
        PieceCursor* owned = cursor;
        cursor = nullptr;  // the stream frees it from here on, even when it cannot be made
        stream = fz_new_stream(ctx, owned, NextPiece, DropPieceCursor);
        stream->seek = SeekPiece;
    }
    fz_catch(ctx) {
        fz_free(ctx, cursor);
        return nullptr;
    }
    return stream;
}

// The document the pieces hold, or nullptr. The document reads the pieces as long as it lives.
pdf_document* OpenDocument(const Pieces& pieces) {
    fz_context* ctx = g_MergeContext;
    fz_stream* stream = OpenPieces(ctx, pieces);
    if (!stream) return nullptr;
    pdf_document* document = nullptr;
    fz_var(document);
    fz_try(ctx) {
        document = pdf_open_document_with_stream(ctx, stream);
    }
    fz_always(ctx) {
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx) {
        return nullptr;
    }
    return document;
}

// Appends every page of the document in the bytes to the merge's target.
bool AppendPages(std::span<const BYTE> bytes) {
    const std::span<const BYTE> whole[] = {bytes};
    const Pieces pieces(whole);
    g_MergeSourceDoc = OpenDocument(pieces);
    if (!g_MergeSourceDoc) return false;
    const bool copied = MergePageRange("1-N");
    pdf_drop_document(g_MergeContext, g_MergeSourceDoc);
    g_MergeSourceDoc = nullptr;
    return copied;
}

// The output of an update written after a document's own bytes. The library's incremental write
// first makes sure that its output starts with those bytes; this output holds them from the start
// without copying them, and keeps only what is written after them. Anything else asked of it (a
// write into the document's bytes, which a matching start never needs) marks it failed.
struct UpdateOutput {
    const Pieces& document;
    std::vector<BYTE> added{};
    int64_t position = 0;  // from the start of the document's bytes
    bool failed = false;

    int64_t End() const { return static_cast<int64_t>(document.Size() + added.size()); }
};

void UpdateWrite(fz_context*, void* state, const void* data, size_t size) {
    auto* out = static_cast<UpdateOutput*>(state);
    if (out->failed || out->position != out->End()) {
        out->failed = true;
        return;
    }
    try {
        const BYTE* bytes = static_cast<const BYTE*>(data);
        out->added.insert(out->added.end(), bytes, bytes + size);
        out->position += static_cast<int64_t>(size);
    } catch (const std::bad_alloc&) {
        out->failed = true;
    }
}

void UpdateSeek(fz_context*, void* state, int64_t offset, int whence) {
    auto* out = static_cast<UpdateOutput*>(state);
    const int64_t from = whence == SEEK_END ? out->End() : whence == SEEK_CUR ? out->position : 0;
    out->position = from + offset;
}

int64_t UpdateTell(fz_context*, void* state) { return static_cast<UpdateOutput*>(state)->position; }

void UpdateTruncate(fz_context*, void* state) {
    auto* out = static_cast<UpdateOutput*>(state);
    const auto kept = out->position - static_cast<int64_t>(out->document.Size());
    if (kept < 0 || kept > static_cast<int64_t>(out->added.size())) {
        out->failed = true;
        return;
    }
    out->added.resize(static_cast<size_t>(kept));
}

// What the output holds so far, read back: the document's bytes, before anything is added.
fz_stream* UpdateAsStream(fz_context* ctx, void* state) {
    auto* out = static_cast<UpdateOutput*>(state);
    fz_stream* stream = out->added.empty() ? OpenPieces(ctx, out->document) : nullptr;
    if (!stream) out->failed = true;
    return stream;
}

// The update that adds what changed in the document to its bytes: its objects and their
// cross-reference section. False when it could not be written.
bool WriteUpdate(fz_context* ctx, pdf_document* document, UpdateOutput& update) {
    fz_output* out = nullptr;
    fz_var(out);
    fz_try(ctx) {
        out = fz_new_output(ctx, 0, &update, UpdateWrite, nullptr, nullptr);
        out->seek = UpdateSeek;
        out->tell = UpdateTell;
        out->truncate = UpdateTruncate;
        out->as_stream = UpdateAsStream;
        pdf_write_options options{};
        pdf_parse_write_options(ctx, &options, "incremental");
        pdf_write_document(ctx, document, out, &options);
        fz_close_output(ctx, out);
    }
    fz_always(ctx) {
        fz_drop_output(ctx, out);
    }
    fz_catch(ctx) {
        return false;
    }
    return !update.failed;
}

// The document written anew with unused objects removed and the cross-reference table
// compacted, into a buffer that starts with room for `expected` bytes.
fz_buffer* Write(fz_context* ctx, pdf_document* document, size_t expected) {
    fz_buffer* buffer = nullptr;
    fz_output* out = nullptr;
    fz_var(buffer);
    fz_var(out);
    fz_try(ctx) {
        pdf_write_options options{};
        pdf_parse_write_options(ctx, &options, "garbage=compact");
        buffer = fz_new_buffer(ctx, expected + 64 * 1024);
        out = fz_new_output_with_buffer(ctx, buffer);
        pdf_write_document(ctx, document, out, &options);
        fz_close_output(ctx, out);
    }
    fz_always(ctx) {
        fz_drop_output(ctx, out);
    }
    fz_catch(ctx) {
        fz_drop_buffer(ctx, buffer);
        return nullptr;
    }
    return buffer;
}

// The merged file in parts, written one after the other.
using TakeMerged = std::function<int(std::span<const std::span<const BYTE>> parts)>;

// Adds the pages of the second document to the first and hands the merged file to `take`. The
// first document's bytes stay as they are, followed by an update that holds the added pages and
// the changed page tree, so that nothing of the first document is read or written again beyond
// its cross-reference table and its page tree's root. A first document the library had to repair
// cannot take an update; it is written anew, pages and all.
int AddPages(std::span<const std::span<const BYTE>> first, std::span<const BYTE> second, const TakeMerged& take) {
    fz_context* ctx = g_MergeContext;
    const Pieces firstPieces(first);
    g_MergeTargetDoc = OpenDocument(firstPieces);
    if (!g_MergeTargetDoc) return kAppendInputFailed;
    int result = kAppendDone;
    int pages = 0;
    fz_var(pages);
    fz_try(ctx) {
        pages = pdf_count_pages(ctx, g_MergeTargetDoc);
    }
    fz_catch(ctx) {
        pages = 0;
    }
    if (pages == 0 || !AppendPages(second)) {
        result = kAppendInputFailed;
    } else if (pdf_can_be_saved_incrementally(ctx, g_MergeTargetDoc)) {
        UpdateOutput update{.document = firstPieces};
        if (WriteUpdate(ctx, g_MergeTargetDoc, update)) {
            std::vector<std::span<const BYTE>> parts = firstPieces.spans;
            parts.emplace_back(update.added);
            result = take(parts);
        } else {
            result = kAppendSaveFailed;
        }
    } else if (fz_buffer* merged = Write(ctx, g_MergeTargetDoc, firstPieces.Size() + second.size())) {
        unsigned char* data = nullptr;
        const std::span<const BYTE> whole[] = {std::span<const BYTE>(data, fz_buffer_storage(ctx, merged, &data))};
        result = take(whole);
        fz_drop_buffer(ctx, merged);
    } else {
        result = kAppendSaveFailed;
    }
    pdf_drop_document(ctx, g_MergeTargetDoc);
    g_MergeTargetDoc = nullptr;
    return result;
}

// Merges the two documents and hands the merged file to `take` while the library still holds
// it; the result of the merge, else what `take` returns.
int MergeThen(std::span<const std::span<const BYTE>> first, std::span<const BYTE> second, const TakeMerged& take) {
    // The context checks that the headers we build with match the library we link.
    g_MergeContext = fz_new_context(nullptr, nullptr, FZ_STORE_UNLIMITED);
    fz_context* ctx = g_MergeContext;
    if (!ctx) return kAppendNoContext;
    const int result = AddPages(first, second, take);
    fz_flush_warnings(ctx);
    fz_drop_context(ctx);
    g_MergeContext = nullptr;
    return result;
}

}  // namespace

int MergePdfDocuments(std::span<const BYTE> first, std::span<const BYTE> second, std::vector<BYTE>& merged) {
    const std::span<const BYTE> whole[] = {first};
    return MergeThen(whole, second, [&merged](std::span<const std::span<const BYTE>> parts) {
        merged.clear();
        for (std::span<const BYTE> part : parts) merged.insert(merged.end(), part.begin(), part.end());
        return kAppendDone;
    });
}

int AppendProductInfo(const CString& offerPdfPath, int* writeCause) {
    std::vector<BYTE> offer;
    if (!ReadPdfFile(offerPdfPath, offer)) return kAppendInputFailed;
    return AppendProductInfo(offerPdfPath, offer, writeCause);
}

int AppendProductInfo(const CString& offerPdfPath, std::span<const BYTE> offer, int* writeCause) {
    const std::span<const BYTE> whole[] = {offer};
    return AppendProductInfo(offerPdfPath, std::span<const std::span<const BYTE>>(whole), writeCause);
}

int AppendProductInfo(const CString& offerPdfPath, std::span<const std::span<const BYTE>> offer, int* writeCause) {
    std::span<const BYTE> productInformation = FindRcData(kProductInformation);
    size_t offerSize = 0;
    for (std::span<const BYTE> piece : offer) offerSize += piece.size();
    if (offerSize == 0 || productInformation.empty()) return kAppendInputFailed;
    return MergeThen(offer, productInformation, [&](std::span<const std::span<const BYTE>> parts) {
        const int cause = WritePdfFile(offerPdfPath, parts);
        if (writeCause) *writeCause = cause;
        return cause == CFileException::none ? kAppendDone : kAppendSaveFailed;
    });
}
