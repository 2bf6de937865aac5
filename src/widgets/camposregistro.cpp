/*
 * Binds record columns to edit controls by type and moves values both ways: mostra writes a record
 * into the controls and then refreshes each lookup's name, and le reads the controls back into a
 * record. Bindings are kept in the order they were made. That order is the order values are shown
 * and read, and it decides which invalid control le reports. Lookups are stored apart and reach
 * their control through the binding of their column, so consultaDe finds nothing for a lookup
 * whose column has no binding.
 */
#include "camposregistro.h"

#include "engine/formatadores.h"
#include "modoedicao.h"
#include "valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

QString mascaraDocumento(const QString& valor)
{
    const QString d = valor.trimmed();
    // Only a text that SoNumeros leaves unchanged gets a mask: "12345678901" gives
    // "123.456.789-01" and "11222333000144" gives "11.222.333/0001-44"; a text already masked
    // comes back only trimmed.
    const bool digitos = !d.isEmpty() && SoNumeros(d) == d;
    if (digitos && d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    if (digitos && d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    return d;
}

void CamposRegistro::liga(const QString& coluna, QWidget* campo, Tipo tipo, int casas)
{
    campo->setProperty("dados", true);
    ligacoes_.push_back({coluna, campo, tipo, casas});
}

void CamposRegistro::textoLongo(const QString& coluna, QPlainTextEdit* campo)
{
    liga(coluna, campo, Tipo::TextoLongo);
}

void CamposRegistro::valor(const QString& coluna, QLineEdit* campo, int casas)
{
    campo->setAlignment(Qt::AlignRight);
    campo->setValidator(new ValidadorValor(campo));
    liga(coluna, campo, Tipo::Valor, casas);
}

void CamposRegistro::hora(const QString& coluna, QLineEdit* campo)
{
    campo->setInputMask(QStringLiteral("99:99;_"));
    liga(coluna, campo, Tipo::Hora);
}

void CamposRegistro::texto(const QString& coluna, QLineEdit* campo, int tamanho)
{
    campo->setMaxLength(tamanho);
    // a short column gets a short field: its width says how much it keeps
    if (tamanho <= 20)
        campo->setMaximumWidth(campo->fontMetrics().horizontalAdvance(QString(tamanho + 2, u'M')));
    liga(coluna, campo, Tipo::Texto);
}

void CamposRegistro::documento(const QString& coluna, QLineEdit* campo, Documento tipo)
{
    campo->setMaxLength(tipo == Documento::Cpf ? 14 : 18); // the digits and their punctuation
    liga(coluna, campo, tipo == Documento::Cpf ? Tipo::Cpf : Tipo::Cnpj);
}

void CamposRegistro::data(const QString& coluna, QLineEdit* campo)
{
    campo->setInputMask(QStringLiteral("99/99/9999;_"));
    liga(coluna, campo, Tipo::Data);
}

void CamposRegistro::lista(const QString& coluna, QComboBox* campo, const std::vector<Opcao>& opcoes)
{
    for (const Opcao& o : opcoes)
        campo->addItem(o.legenda, o.codigo);
    liga(coluna, campo, Tipo::Lista);
}

void CamposRegistro::exibe(const QString& coluna, QLineEdit* campo)
{
    campo->setProperty("tag", modo::TagFixo);
    liga(coluna, campo, Tipo::Exibe);
}

void CamposRegistro::consulta(Consulta c)
{
    consultas_.push_back(std::move(c));
}

const CamposRegistro::Consulta* CamposRegistro::consultaDe(const QWidget* campo) const
{
    // Returns the first lookup whose column's first binding is this control, or nullptr when there
    // is none.
    for (const Consulta& c : consultas_)
        if (controle(c.coluna) == campo)
            return &c;
    return nullptr;
}

std::optional<QString> CamposRegistro::procura(const Consulta& c, const Registro& r) const
{
    const std::optional<QString> nome =
        r.value(c.coluna).vazio() ? std::optional<QString>(QString()) : c.procura(r);
    if (c.nome) {
        // Set through the "text" property, so a QLabel and a QLineEdit both work; a value not
        // found shows an empty name.
        c.nome->setProperty("text", nome.value_or(QString()).trimmed());
        c.nome->setToolTip(nome.value_or(QString()).trimmed()); // whole, where the field cuts it
    }
    return nome;
}

void CamposRegistro::mostra(const Registro& r) const
{
    for (const Ligacao& l : ligacoes_) {
        const fb::Valor v = r.value(l.coluna);
        switch (l.tipo) {
        case Tipo::Texto:
            static_cast<QLineEdit*>(l.campo)->setText(v.texto());
            break;
        case Tipo::Exibe:
            static_cast<QLineEdit*>(l.campo)->setText(textoCelula(v));
            break;
        case Tipo::Cpf:
        case Tipo::Cnpj:
            static_cast<QLineEdit*>(l.campo)->setText(mascaraDocumento(v.texto()));
            break;
        case Tipo::Data:
            static_cast<QLineEdit*>(l.campo)->setText(
                v.nulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy")));
            break;
        case Tipo::TextoLongo:
            static_cast<QPlainTextEdit*>(l.campo)->setPlainText(v.texto());
            break;
        case Tipo::Valor:
            static_cast<QLineEdit*>(l.campo)->setText(
                v.nulo() || v.ehTexto() ? v.texto() : formataValor(v.decimal(), l.casas));
            break;
        case Tipo::Hora:
            static_cast<QLineEdit*>(l.campo)->setText(v.ehHora() ? v.hora().toString(QStringLiteral("HH:mm")) : v.texto());
            break;
        case Tipo::Lista: {
            // findData answers -1 for a code that is not in the list, and index -1 selects no
            // entry.
            auto* c = static_cast<QComboBox*>(l.campo);
            // a null value is the empty entry when the list has one
            c->setCurrentIndex(v.nulo() ? c->findData(QString()) : c->findData(v.texto().trimmed()));
            break;
        }
        }
    }
    for (const Consulta& c : consultas_)
        procura(c, r);
}

QWidget* CamposRegistro::le(Registro& r) const
{
    QWidget* invalido = nullptr;
    for (const Ligacao& l : ligacoes_) {
        switch (l.tipo) {
        case Tipo::Texto:
        case Tipo::Cpf:
        case Tipo::Cnpj: {
            const QString t = static_cast<QLineEdit*>(l.campo)->text();
            // A blank field stores null; otherwise the text is stored as typed, untrimmed.
            r.insert(l.coluna, t.trimmed().isEmpty() ? fb::Valor() : fb::Valor(t));
            break;
        }
        case Tipo::Data: {
            // With the input mask, an untouched field leaves no digits, so it stores null.
            const QString d = SoNumeros(static_cast<QLineEdit*>(l.campo)->text());
            if (d.isEmpty()) {
                r.insert(l.coluna, fb::Valor());
                break;
            }
            const QDate data = QDate::fromString(d, QStringLiteral("ddMMyyyy"));
            // A partly typed date ("12/03/20" gives 6 digits) or an impossible one, such as day 31
            // of month 02, is not written. The record keeps its former value for that column, and
            // only the first such control is reported.
            if (d.size() != 8 || !data.isValid()) {
                invalido = invalido ? invalido : l.campo;
                break;
            }
            r.insert(l.coluna, data);
            break;
        }
        case Tipo::Lista: {
            const auto* c = static_cast<QComboBox*>(l.campo);
            // With no entry selected the column is left untouched, which keeps a value that was
            // not in the list.
            if (c->currentIndex() >= 0) {
                const QString codigo = c->currentData().toString();
                r.insert(l.coluna, codigo.isEmpty() ? fb::Valor() : fb::Valor(codigo));
            }
            break;
        }
        case Tipo::TextoLongo: {
            const QString t = static_cast<QPlainTextEdit*>(l.campo)->toPlainText();
            r.insert(l.coluna, t.trimmed().isEmpty() ? fb::Valor() : fb::Valor(t));
            break;
        }
        case Tipo::Valor: {
            const QString t = static_cast<QLineEdit*>(l.campo)->text();
            const std::optional<Decimal> v = leValor(t);
            // A blank field stores null, a number stores its Decimal, and anything else stores the
            // text itself.
            r.insert(l.coluna, t.trimmed().isEmpty() ? fb::Valor() : v ? fb::Valor(*v) : fb::Valor(t));
            break;
        }
        case Tipo::Hora: {
            const QString t = static_cast<QLineEdit*>(l.campo)->text();
            const QTime h = QTime::fromString(t, QStringLiteral("HH:mm"));
            // With no digits the column stores null; "25:00" is not a valid time, so it is stored
            // as the text.
            r.insert(l.coluna, SoNumeros(t).isEmpty() ? fb::Valor() : h.isValid() ? fb::Valor(h) : fb::Valor(t));
            break;
        }
        case Tipo::Exibe:
            break;
        }
    }
    return invalido;
}

QWidget* CamposRegistro::controle(const QString& coluna) const
{
    for (const Ligacao& l : ligacoes_)
        if (l.coluna == coluna)
            return l.campo;
    return nullptr;
}
