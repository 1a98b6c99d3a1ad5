// The product-information appendix: every full offer written as a PDF file carries the insurer's
// product information (RCDATA 156) after its own pages.
#pragma once

#include <span>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// What became of the appendix; the full offer's builder shows every code but the first.
enum AppendResult : int {
    kAppendDone = 0,
    kAppendNoContext = 1,      // the PDF library could not start
    kAppendNoDocument = 2,     // the merged document could not be created
    kAppendInputFailed = 3,    // the offer or the product information could not be read, or a page copied
    kAppendSaveFailed = 4,     // the merged document could not be written
};

// Appends the product information to the offer PDF at that path. The offer file is replaced only
// when the merged document has been written in full; otherwise it stays as it was. When the file
// could not be written, writeCause (when given) gets the CFileException cause.
int AppendProductInfo(const CString& offerPdfPath, int* writeCause = nullptr);
// The same for an offer whose bytes are at hand: the file at that path, when there is one, is
// replaced in the same way, and written once, with the offer and its appendix.
int AppendProductInfo(const CString& offerPdfPath, std::span<const BYTE> offer, int* writeCause = nullptr);
// The same for an offer held in pieces, in their order.
int AppendProductInfo(const CString& offerPdfPath, std::span<const std::span<const BYTE>> offer,
                      int* writeCause = nullptr);

// The pages of first followed by the pages of second, each keeping its content, resources and
// page boxes. The merged file starts with the bytes of first, followed by an update that adds the
// pages of second.
int MergePdfDocuments(std::span<const BYTE> first, std::span<const BYTE> second, std::vector<BYTE>& merged);

// The PDF library's state of one merge: its context, the document being built and the document
// whose pages are being copied. Set only while MergePdfDocuments runs, so merges never overlap.
struct fz_context;
struct pdf_document;
struct pdf_graft_map;
extern fz_context* g_MergeContext;
extern pdf_document* g_MergeTargetDoc;
extern pdf_document* g_MergeSourceDoc;

// Copies the source's pages that a range names ("1-N" all of them, "3-1" the first three backwards,
// "2,1") to the end of the target, in the order named. False when a page could not be copied.
bool MergePageRange(const char* range);

// Copies source page `page` (from 1) with its content, resources and page boxes into the target at
// `position` (from 1; -1 after the last page). The graft map copies what several pages of one
// source share only once. False when the page could not be copied.
bool GraftPage(int page, int position, pdf_graft_map* map);
