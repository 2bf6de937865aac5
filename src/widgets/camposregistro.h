#pragma once
// Moves a record between its columns and the edit controls of a register window. Every bound
// control is marked data-bound ("dados"), so that the edit and browse modes open and close it.

#include "app/cadastro.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The digits of a CPF (11) or a CNPJ (14) with their mask; anything else as it is.
QString mascaraDocumento(const QString& valor);

class CamposRegistro {
public:
    // A field whose value names a row of another table (a unit, an entity, a creditor...): the
    // register window looks it up when the field is left and before saving. Found, the row's name
    // shows beside the field; unknown, the message is shown and the field gets the focus back (or
    // `naoEncontrada` runs instead). A blank field is not looked up.
    struct Consulta {
        QString coluna;
        // The name of the row the record names (the record as the controls hold it); nullopt when
        // there is none.
        std::function<std::optional<QString>(const Registro&)> procura;
        QString naoEncontrado;
        QWidget* nome = nullptr; // a QLabel or QLineEdit showing the name; may be none
        std::function<void()> naoEncontrada = {};
    };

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
    // The lookup of a field already bound to `c.coluna`.
    void consulta(Consulta c);
    const Consulta* consultaDe(const QWidget* campo) const;
    const std::vector<Consulta>& consultas() const { return consultas_; }
    // Looks the record's value of a lookup up and shows the name found (nothing for a blank
    // value); nullopt when the value names no row.
    std::optional<QString> procura(const Consulta& c, const Registro& r) const;

    // Shows the record, the names of its lookups included.
    void mostra(const Registro& r) const;
    // Reads every control into `r`; answers the first control whose text is not a valid value (a
    // date), nullptr when all were.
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
    std::vector<Consulta> consultas_;
};
