// A data table of where each named element of a window sits, and the check that goes with it.
#pragma once

#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

namespace brusko::testing {

inline void AddElementPlaceColumns() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
}

inline void AddElementPlace(const char* name, const char* parent, QRect geometry) {
  QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry;
}

// The current row's element is a child of window, shown with it,, at its place in its parent.
inline void CheckElementPlace(const QWidget& window) {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  const auto* element = window.findChild<QWidget*>(name);
  QVERIFY2(element != nullptr, qPrintable(name));
  QCOMPARE(element->parentWidget()->objectName(), parent);
  QCOMPARE(element->geometry(), geometry);
  QVERIFY(element->isVisibleTo(&window));
}

}  // namespace brusko::testing
