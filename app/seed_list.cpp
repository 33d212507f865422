#include "app/seed_list.h"

#include "book/seed_book.h"
#include "core/methods.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include <array>
#include <iterator>

namespace {

constexpr std::array<const char*, static_cast<int>(SeedListColumn::Count)> kHeaders{
    QT_TRANSLATE_NOOP("SeedList", "Method"),
    QT_TRANSLATE_NOOP("SeedList", "Seed"),
    QT_TRANSLATE_NOOP("SeedList", "Lowest count"),
    QT_TRANSLATE_NOOP("SeedList", "Logins left"),
    //: When the seed was last answered.
    QT_TRANSLATE_NOOP("SeedList", "When"),
    //: Where the seed was last answered: user@host.
    QT_TRANSLATE_NOOP("SeedList", "Host"),
    //: Answers above the lowest count were given away.
    QT_TRANSLATE_NOOP("SeedList", "Given away"),
    //: The check of the pass phrase was confirmed by a lower count.
    QT_TRANSLATE_NOOP("SeedList", "Check confirmed"),
    //: The lowest count came from an imported seed book.
    QT_TRANSLATE_NOOP("SeedList", "Imported count"),
};
constexpr const char* kYes = QT_TRANSLATE_NOOP("SeedList", "Yes");
constexpr const char* kNo = QT_TRANSLATE_NOOP("SeedList", "No");
//: In the column "Check confirmed": the seed book has no check of this seed's pass phrase yet.
constexpr const char* kNoCheck = QT_TRANSLATE_NOOP("SeedList", "No check");

QString Tr(const char* text)
{
    return QCoreApplication::translate("SeedList", text);
}

QString YesOrEmpty(bool yes)
{
    return yes ? Tr(kYes) : QString();
}

QTableWidgetItem* Item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* Number(qint64 number)
{
    QTableWidgetItem* item = Item(QLocale().toString(number));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

QString ShownBookBytes(std::string_view bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7f) {
            text += QStringLiteral("\\x") + QString::number(b, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        } else {
            text += QLatin1Char(c);
        }
    }
    return text;
}

void FillSeedList(QTableWidget& table, const SeedBook& book)
{
    QStringList headers;
    for (const char* header : kHeaders) {
        headers << Tr(header);
    }
    table.clear();
    table.setColumnCount(static_cast<int>(headers.size()));
    table.setHorizontalHeaderLabels(headers);
    table.setRowCount(0);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const SeedBookEntry& entry : book.entries) {
        if (entry.forgotten) {
            continue;
        }
        const int row = table.rowCount();
        table.insertRow(row);
        const auto set = [&table, row](SeedListColumn column, QTableWidgetItem* item) {
            table.setItem(row, static_cast<int>(column), item);
        };
        const bool knownMethod = entry.method >= 0 && entry.method < static_cast<int>(std::size(kOtpMethodNames));
        set(SeedListColumn::Method,
            Item(knownMethod ? QString::fromLatin1(kOtpMethodNames[entry.method]) : QString::number(entry.method)));
        set(SeedListColumn::Seed, Item(ShownBookBytes(entry.seed)));
        set(SeedListColumn::Lowest, Number(entry.last));
        // The next login asks for one below the lowest count answered, and so on down to 0.
        set(SeedListColumn::LoginsLeft, Number(entry.last));
        set(SeedListColumn::When,
            Item(QLocale().toString(QDateTime::fromSecsSinceEpoch(entry.when).toLocalTime(), QLocale::ShortFormat)));
        set(SeedListColumn::Host, Item(ShownBookBytes(entry.userHost)));
        set(SeedListColumn::GivenAway, Item(YesOrEmpty(entry.givenAway)));
        set(SeedListColumn::Confirmed, Item(!entry.hasCheck ? Tr(kNoCheck) : entry.confirmed ? Tr(kYes) : Tr(kNo)));
        set(SeedListColumn::Imported, Item(YesOrEmpty(entry.lowered)));
    }
    table.resizeColumnsToContents();
}
