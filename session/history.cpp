#include "session/history.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "session/catalogue.h"
#include "texts/recursoscadenas.h"

namespace {

class TPasoHistoria : public QUndoCommand {
public:
    TPasoHistoria(std::shared_ptr<const TEstadoDibujo> antes, std::shared_ptr<const TEstadoDibujo> despues,
                  TRestauraEstado restaura, TIdioma idioma)
        : QUndoCommand(QString::fromStdString(NombrePaso(*antes, *despues, idioma))),
          antes_(std::move(antes)), despues_(std::move(despues)), restaura_(std::move(restaura))
    {
    }
    void undo() override { restaura_(*antes_); }
    void redo() override
    {
        // The stack redoes a step as it is pushed: the session is there already.
        if (recienAnotado_) {
            recienAnotado_ = false;
            return;
        }
        restaura_(*despues_);
    }
    void Renombra(TIdioma idioma) { setText(QString::fromStdString(NombrePaso(*antes_, *despues_, idioma))); }

private:
    std::shared_ptr<const TEstadoDibujo> antes_, despues_;
    TRestauraEstado restaura_;
    bool recienAnotado_ = true;
};

}  // namespace

void AnotaPaso(QUndoStack& pila, std::shared_ptr<const TEstadoDibujo> antes,
               std::shared_ptr<const TEstadoDibujo> despues, TRestauraEstado restaura, TIdioma idioma)
{
    pila.push(new TPasoHistoria(std::move(antes), std::move(despues), std::move(restaura), idioma));
}

void RenombraPasos(QUndoStack& pila, TIdioma idioma)
{
    // The stack hands its steps out read-only; they are this file's own,
    // made writable by new, and naming them changes nothing they restore.
    for (int i = 0; i < pila.count(); ++i)
        if (auto* paso = dynamic_cast<const TPasoHistoria*>(pila.command(i)))
            const_cast<TPasoHistoria*>(paso)->Renombra(idioma);
}

std::string NombrePaso(const TEstadoDibujo& antes, const TEstadoDibujo& despues, TIdioma idioma)
{
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Textos", fuente); };
    // One action changes one of these, except a change of metric that drops
    // the kept figures with the frame: the metric names it.
    if (antes.metrica != despues.metrica)
        return Rellena(t(epasometrica), {Traduce(idioma, "Catalogo", CatalogoMetricas[despues.metrica].titulo)});
    if (antes.tipo != despues.tipo)
        return Rellena(t(epasofigura), {Traduce(idioma, "Catalogo", EntradaFigura(despues.tipo).titulo)});
    if (antes.mapa != despues.mapa) return t(despues.mapa ? epasomapasi : epasomapano);
    const bool masFiguras = despues.conservadas.size() > antes.conservadas.size();
    if (antes.conservar != despues.conservar)
        return t(!despues.conservar ? epasoconservarno : masFiguras ? epasoconservar : epasoconservarsi);
    return t(masFiguras ? epasoconservar : epasoborrar);
}
