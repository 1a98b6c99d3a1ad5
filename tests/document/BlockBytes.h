// Blocks of an offer file as a test writes them, item by item in the layout of some file version,
// and the reading and storing of one record's block through a memory file.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "document/CTavrin.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace blocks {

// Writes items with values that tell them apart: whole numbers count up from 1, texts are "s1",
// "s2", ..., doubles 0.5, 1.5, ... in the order written.
class BlockWriter {
public:
    BlockWriter& Ints(int count) {
        for (int i = 0; i < count; ++i) m_ar << ++m_lastInt;
        return *this;
    }
    BlockWriter& Int(int value) {
        m_ar << value;
        return *this;
    }
    BlockWriter& Texts(int count) {
        for (int i = 0; i < count; ++i) {
            CString text;
            text.Format("s%d", ++m_lastText);
            m_ar << text;
        }
        return *this;
    }
    BlockWriter& Text(const CString& text) {
        m_ar << text;
        return *this;
    }
    BlockWriter& Doubles(int count) {
        for (int i = 0; i < count; ++i) m_ar << (m_lastDouble += 1.0);
        return *this;
    }
    BlockWriter& Date(const COleDateTime& date) {
        m_ar << date;
        return *this;
    }
    std::vector<BYTE> Bytes() {
        m_ar.Close();
        return m_file.Detach();
    }

private:
    CMemFile m_file;
    CArchive m_ar{&m_file, CArchive::store};
    int m_lastInt = 0;
    int m_lastText = 0;
    double m_lastDouble = -0.5;
};

// The version every record's block is read with, for the life of the object.
class LoadVersionScope {
public:
    explicit LoadVersionScope(int version) : m_previous(g_Offer.LoadVersion) { g_Offer.LoadVersion = version; }
    ~LoadVersionScope() { g_Offer.LoadVersion = m_previous; }

private:
    int m_previous;
};

// Reads the record's block from bytes as a file of that version holds it; every byte must be used.
template <class Record>
void Read(const std::vector<BYTE>& bytes, int version, Record& record) {
    LoadVersionScope scope(version);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar);
    BYTE extra = 0;
    EXPECT_EQ(ar.Read(&extra, 1), 0u) << "the block ends before the bytes do";
}

// The block the record writes.
template <class Record>
std::vector<BYTE> Store(Record& record) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

}  // namespace blocks
