#pragma once
// Moves a record between its columns and the edit controls of a register window. Every bound
// control is marked data-bound ("dados"), so that the edit and browse modes open and close it.

#include "app/cadastro.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The digits of a CPF (11) or a CNPJ (14) with their mask; anything else as it is.
QString mascaraDocumento(const QString& valor);

class CamposRegistro {
public:
    // A text column typed up to `tamanho` characters; an emptied field stores null.
    void texto(const QString& coluna, QLineEdit* campo, int tamanho);
    // A CPF or CNPJ column: kept as digits, shown with its mask (000.000.000-00,
    // 00.000.000/0000-00), typed with or without punctuation.
    enum class Documento { Cpf, Cnpj };
    void documento(const QString& coluna, QLineEdit* campo, Documento tipo);
    // A date column typed dd/mm/yyyy; an emptied field stores null.
    void data(const QString& coluna, QLineEdit* campo);
    // A column chosen from a list (the entry shows its text and stores its code); a value that is
    // not in the list shows nothing and is kept unless another entry is chosen.
    void lista(const QString& coluna, QComboBox* campo, const std::vector<Opcao>& opcoes);
    // A text column typed over several lines. The box takes any length: the register's rules
    // refuse a text longer than the column, so nothing is cut without the user knowing.
    void textoLongo(const QString& coluna, QPlainTextEdit* campo);
    // An amount shown and typed as 22.470,73 with `casas` decimal places (blank when null). Only
    // what can make a number can be typed; a text that still is none (a lone comma) is kept as
    // text, for the register's rules to refuse with their own message.
    void valor(const QString& coluna, QLineEdit* campo, int casas = 2);
    // A time typed hh:mm; a text that is no time is kept as typed, as text, like `valor`.
    void hora(const QString& coluna, QLineEdit* campo);
    // A column only shown, never read back (tag 66: always closed).
    void exibe(const QString& coluna, QLineEdit* campo);

    void mostra(const Registro& r) const;
    // Reads the controls into `r`; answers the control whose text is not a valid value (a date),
    // nullptr when all were read.
    QWidget* le(Registro& r) const;
    QWidget* controle(const QString& coluna) const;

private:
    enum class Tipo { Texto, Data, Lista, Exibe, Cpf, Cnpj, TextoLongo, Valor, Hora };
    struct Ligacao {
        QString coluna;
        QWidget* campo;
        Tipo tipo;
        int casas = 2;
    };
    void liga(const QString& coluna, QWidget* campo, Tipo tipo, int casas = 2);
    std::vector<Ligacao> ligacoes_;
};
