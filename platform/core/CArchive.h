// Binary streams of the program's files: little-endian numbers, texts as Windows-1250 bytes behind
// a length prefix, dates as status and day count. Reading past the end of the input throws
// CArchiveException(endOfFile); a text longer than kMaxTextBytes throws
// CArchiveException(genericException).
#pragma once

#include <string>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CString.h"

class COleDateTime;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    // No file of the program holds a longer text: reading one throws CArchiveException, as for any
    // damaged file, and the program's writers refuse to store one.
    static constexpr ULONGLONG kMaxTextBytes = 1024 * 1024;

    CArchive(CFile* file, UINT mode, int bufSize = 4096);
    // A storing archive still open writes out what it holds; errors are left to the file's Close().
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    // Raw bytes. Read returns fewer than asked only at the end of the input.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    // Writes out what is buffered and detaches from the file, which stays open.
    void Close();

    CArchive& operator<<(int value);
    CArchive& operator<<(unsigned int value);
    CArchive& operator<<(short value);
    CArchive& operator<<(unsigned short value);
    CArchive& operator<<(unsigned char value);
    CArchive& operator<<(double value);
    CArchive& operator<<(float value);
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const COleDateTime& date);

    CArchive& operator>>(int& value);
    CArchive& operator>>(unsigned int& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(unsigned short& value);
    CArchive& operator>>(unsigned char& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(CString& text);
    CArchive& operator>>(COleDateTime& date);

private:
    template <class T> void Put(T value);
    template <class T> T Get();
    void ReadExactly(void* buffer, size_t count);
    size_t Fill();
    void WriteTextLength(ULONGLONG length);
    ULONGLONG ReadTextLength(bool& wide);
    std::string ReadBytes(ULONGLONG count);

    CFile* m_file;
    bool m_loading;
    std::vector<BYTE> m_buffer;
    size_t m_begin = 0;  // loading: next unread byte of the buffer
    size_t m_end = 0;    // loading: end of the bytes read; storing: bytes waiting to be written
};
