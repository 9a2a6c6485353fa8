#pragma once
// The fixed tables of the assembler's stores. Every table keeps the size the stores were designed
// for (350 lines, 6 programs, 6,800 words ...), and every access goes through one checked
// accessor: an index outside the table is an internal error that reads an empty value and
// writes nothing, so a wrong index can never touch memory it does not own.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// Shows the internal-error box for an index outside a table of `size` entries.
void ReportTableIndex(std::u16string_view table, int index, int size);

/// The table also remembers the span of rows written since they last all held its fill value,
/// so that Reset, which the assembler runs several times per pass, visits that span only and
/// costs what was written, not the table's size.
template <class T> class CheckedTable {
public:
    CheckedTable(std::u16string_view name, int size, T fill = T{})
        : name_(name), fill_(fill), rows_(static_cast<std::size_t>(size), std::move(fill)),
          writtenFrom_(rows_.size()) {}

    [[nodiscard]] int Size() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] bool Has(int i) const { return i >= 0 && i < Size(); }

    /// Entry i; outside the table an internal error and an empty value.
    [[nodiscard]] const T &Get(int i) const {
        if (Has(i))
            return rows_[static_cast<std::size_t>(i)];
        ReportTableIndex(name_, i, Size());
        static const T kNone{};
        return kNone;
    }

    /// Entry i := value; outside the table an internal error, nothing written, false.
    bool Set(int i, T value) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        Written(static_cast<std::size_t>(i));
        rows_[static_cast<std::size_t>(i)] = std::move(value);
        return true;
    }

    /// Entry i += n (counters); outside the table an internal error, nothing written.
    bool Add(int i, T n) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        Written(static_cast<std::size_t>(i));
        rows_[static_cast<std::size_t>(i)] += n;
        return true;
    }

    /// Calls f(entry) to change entry i in place; outside the table an internal error, false.
    template <class F> bool Update(int i, F &&f) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        Written(static_cast<std::size_t>(i));
        f(rows_[static_cast<std::size_t>(i)]);
        return true;
    }

    /// Entries 0 to count - 1 := value.
    void Fill(const T &value, int count) {
        const std::size_t n = Leading(count);
        for (std::size_t i = 0; i < n; ++i)
            rows_[i] = value;
        if (n > 0) {
            Written(0);
            Written(n - 1);
        }
    }
    void FillAll(const T &value) { Fill(value, Size()); }

    /// Entries 0 to count - 1 := the fill value the table was made with (the resets clear a
    /// leading part of a table). Only the written span is visited.
    void Reset(int count) {
        const std::size_t n = Leading(count);
        const std::size_t end = std::min(writtenTo_, n);
        for (std::size_t i = writtenFrom_; i < end; ++i)
            rows_[i] = fill_;
        if (writtenTo_ <= n) {
            writtenFrom_ = rows_.size();
            writtenTo_ = 0;
        } else {
            writtenFrom_ = std::max(writtenFrom_, n);
        }
    }
    void ResetAll() { Reset(Size()); }

private:
    [[nodiscard]] std::size_t Leading(int count) const {
        return count < 0 ? 0 : std::min(rows_.size(), static_cast<std::size_t>(count));
    }
    // Most writes fall inside the span already: then nothing is stored.
    void Written(std::size_t i) {
        if (i < writtenFrom_)
            writtenFrom_ = i;
        if (i >= writtenTo_)
            writtenTo_ = i + 1;
    }

    std::u16string_view name_;
    T fill_;
    std::vector<T> rows_;
    // Rows outside writtenFrom_ .. writtenTo_ - 1 hold fill_ (the span is empty when the first
    // is not below the second).
    std::size_t writtenFrom_;
    std::size_t writtenTo_ = 0;
};

/// Rows of text that hold at most `maxChars` characters each, as the fixed character rows of the
/// stores did (a row of 101 characters holds 100 and its terminator); longer texts are cut.
/// The assembler writes a few rows of large tables and clears the tables many times per file, so
/// the rows keep their buffers (texts are assigned in place) and the table remembers which rows
/// may hold text: a clear visits those rows only.
class TextRows {
public:
    TextRows(std::u16string_view name, int size, int maxChars)
        : rows_(name, size), listed_(static_cast<std::size_t>(size < 0 ? 0 : size), false),
          maxChars_(maxChars) {}

    [[nodiscard]] int Size() const { return rows_.Size(); }
    [[nodiscard]] bool Has(int i) const { return rows_.Has(i); }
    [[nodiscard]] int MaxChars() const { return maxChars_; }
    [[nodiscard]] const std::u16string &Get(int i) const { return rows_.Get(i); }
    bool Set(int i, std::u16string_view text) {
        text = text.substr(0, static_cast<std::size_t>(maxChars_));
        return rows_.Update(i, [&](std::u16string &row) {
            if (row == text) // the passes rewrite most rows unchanged
                return;
            if (!text.empty())
                Track(i);
            row.assign(text);
        });
    }
    /// Character k of row i; 0 at and past the end of the text, as after a terminator.
    [[nodiscard]] char16_t Mozi(int i, int k) const {
        const std::u16string &row = rows_.Get(i);
        return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)]
                                                                  : u'\0';
    }
    /// Rows 0 to count - 1 := text.
    void Fill(std::u16string_view text, int count) {
        if (text.empty()) {
            ClearWhere([count](int i) { return i < count; });
            return;
        }
        const int n = std::min(count, Size());
        for (int i = 0; i < n; ++i)
            Set(i, text);
    }
    void FillAll(std::u16string_view text) { Fill(text, Size()); }

    /// Empties every row i for which inRange(i) holds (a clear of a block of rows).
    template <class InRange> void ClearWhere(InRange &&inRange) {
        std::size_t kept = 0;
        for (const int i : used_) {
            if (inRange(i)) {
                rows_.Update(i, [](std::u16string &row) { row.clear(); });
                listed_[static_cast<std::size_t>(i)] = false;
            } else {
                used_[kept++] = i;
            }
        }
        used_.resize(kept);
    }

private:
    void Track(int i) {
        const auto k = static_cast<std::size_t>(i);
        if (!listed_[k]) {
            listed_[k] = true;
            used_.push_back(i);
        }
    }

    CheckedTable<std::u16string> rows_;
    std::vector<int> used_;    // rows that may hold text, each once
    std::vector<bool> listed_; // row i is in used_
    int maxChars_;
};

} // namespace orvanta
