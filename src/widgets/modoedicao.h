#pragma once
// Edit and browse modes of register windows: one walk over the window's controls, where each
// control's kind and tag decide whether it is open and how it is painted.
//
// Properties read from each control:
//   "tag"      int   55: an editing button / a browsing field (search or filter box);
//                    66: always disabled / always read-only;
//                    99: a lookup button enabled only while editing / a grid painted RGB(239,239,230).
//   "marcador" text  "LIBERA" keeps a grid usable while editing.
//   "dados"    bool  the control shows a field of the record (data-bound).
//   "consulta" bool  on a combo box: picks the value from another table (data-bound lookup).
//
// Qt widgets and the kinds they are taken as:
//   QAbstractItemView (QTableView, QTreeView, ...)           grid
//   QLineEdit with "dados"                                   data-bound edit
//   QLineEdit with an input mask                             masked edit
//   other QLineEdit                                          plain edit
//   QTextEdit / QPlainTextEdit, with or without "dados"      data-bound memo / plain memo
//   QComboBox with "consulta"                                data-bound lookup combo box
//   other QComboBox (with or without "dados")                data-bound combo box
//   QAbstractSpinBox (QDateEdit, QSpinBox, QDoubleSpinBox)   date edit / number edit
//   QCheckBox                                                check box
//   QGroupBox holding QRadioButtons                          data-bound radio group
//   QToolButton                                              speed button
//   QPushButton                                              command button
// Other widgets keep their state; containers are walked into. Qt's own inner parts of a control
// (spin box editors, header views, scroll bars, tab bars) are left to the control.
// Open fields are white and closed ones RGB(236, 233, 216) (the QPalette::Base colour).

#include <QColor>

class QWidget;

namespace modo {
inline constexpr int TagEdicao = 55;
inline constexpr int TagFixo = 66;
inline constexpr int TagConsulta = 99;
inline const QColor Aberto = QColor(255, 255, 255);
inline const QColor Fechado = QColor(236, 233, 216);
inline const QColor GradeDestacada = QColor(239, 239, 230);
} // namespace modo

// Edit mode: the record's fields open, only the editing buttons usable.
void HabilitaEdicao(QWidget* janela);
// Browse mode: fields closed, list and browsing buttons usable.
void DesabilitaEdicao(QWidget* janela);
