#pragma once
// Which files a run may produce: the group tick boxes, "Marcar Todos" and the file checklist, as
// state that both front ends show and change.

#include <QMap>
#include <QString>
#include <QStringList>

class SelecaoArquivos {
public:
    SelecaoArquivos();

    // The groups follow the reference: "00" the budget groups, a month every other group.
    void mudaReferencia(const QString& referencia);
    // A group box clicked; the checklist follows.
    void marcaGrupo(const QString& grupo, bool marcado);
    // "Marcar Todos"; the checklist follows.
    void marcaTodos(bool marcado);
    // The checklist rule: every entry takes its group's state (also "Marcar/Desmarcar Todos.").
    void aplicaRegraChecklist();
    // The user unticks (or ticks again) one entry of a ticked group.
    void marcaEntrada(const QString& entrada, bool marcado);

    bool grupoMarcado(const QString& grupo) const { return grupos_.value(grupo).marcado; }
    bool grupoHabilitado(const QString& grupo) const { return grupos_.value(grupo).habilitado; }
    bool todosMarcado() const { return todos_; }
    bool entradaMarcada(const QString& entrada) const;
    bool entradaHabilitada(const QString& entrada) const;
    // The tick of the entry with that text (without letter case), or true when there is none.
    bool ArquivoMarcado(const QString& entrada) const;

    // The checklist in catalogue order ("GE.BAS 101-GESTORES"), and how many are ticked.
    const QStringList& entradas() const { return entradas_; }
    int totalMarcadas() const;

    // Restores remembered group ticks (before the reference rule is applied again).
    void restauraGrupos(const QMap<QString, bool>& marcados, bool todos);
    QMap<QString, bool> gruposMarcados() const;

private:
    struct Estado {
        bool marcado = true;
        bool habilitado = true;
    };
    static QString grupoDaEntrada(const QString& entrada) { return entrada.mid(3, 3); }
    QString referencia_;
    QMap<QString, Estado> grupos_;
    QStringList entradas_;
    QMap<QString, Estado> checklist_;
    bool todos_ = true;
};
