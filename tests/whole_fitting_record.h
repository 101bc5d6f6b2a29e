#pragma once

// One whole fitting, and the record it must leave, shared by the record's own
// test and the windows' test that copies it: flat K 43.00 D and steep K 7.6 mm;
// two rounds of No (flat, then steep), a referral for a toric cornea, a fourth
// trial lens of +2 D answered Yes, a tight periphery (Standard to (Std) Flat
// 1.0), and an over-refraction of +0.50 D applied twice.

#include <QRegularExpression>
#include <QString>

// Under a locale whose decimal separator is `point`.
inline QString WholeFittingRecord(const QString &point)
{
    QString record = QStringLiteral(
        "Flat K: 43.00 D, converted to 7.85 mm\n"
        "Steep K: 7.6 mm\n"
        "Proposed trial base curve: 7.50 mm\n"
        "Trial lens 1: B.C. 7.50 mm, power -3.00 D, diameter 9.60 mm, edge lift Standard\n"
        "After blink, like the ideal fit photograph: No\n"
        "Central fit like the \"flat centrally\" photograph: refit with a trial lens 0.10 mm "
        "steeper, B.C. 7.40 mm\n"
        "Trial lens 2: B.C. 7.40 mm, power -3.00 D, diameter 9.60 mm, edge lift Standard\n"
        "After blink, like the ideal fit photograph: No\n"
        "Central fit like the \"steep centrally\" photograph: refit with a trial lens 0.10 mm "
        "flatter, B.C. 7.50 mm\n"
        "Trial lens 3: B.C. 7.50 mm, power -3.00 D, diameter 9.60 mm, edge lift Standard\n"
        "After blink, like the ideal fit photograph: No\n"
        "Central fit like the \"back surface toric\" photograph: referred to the consultant of "
        "the authorized Zarnu distributor\n"
        "Trial lens 4: B.C. 7.50 mm, power +2.00 D, diameter 9.60 mm, edge lift Standard\n"
        "After blink, like the ideal fit photograph: Yes\n"
        "Periphery like the \"tight peripherally\" photograph: edge lift increased one grade, "
        "to (Std) Flat 1.0\n"
        "Over-refraction +0.50 D on +2.00 D: power +2.50 D\n"
        "Over-refraction +0.50 D on +2.50 D: power +3.00 D\n"
        "Lens to order: B.C. 7.50 mm, diameter 9.60 mm, power +3.00 D, edge lift (Std) Flat 1.0\n");
    // The separator of every number with a unit; the grade names keep their points.
    static const QRegularExpression number(QStringLiteral("(\\d)\\.(\\d+ (mm|D))"));
    return record.replace(number, QStringLiteral("\\1") + point + QStringLiteral("\\2"));
}

// The copy of that fitting made with no eye stated: the record under the line
// that says so.
inline QString WholeFittingCopy(const QString &point)
{
    return QStringLiteral("Eye: not stated\n") + WholeFittingRecord(point);
}
