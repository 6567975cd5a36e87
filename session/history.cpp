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
                  TRestauraEstado restaura)
        : QUndoCommand(QString::fromStdString(NombrePaso(*antes, *despues))),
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

private:
    std::shared_ptr<const TEstadoDibujo> antes_, despues_;
    TRestauraEstado restaura_;
    bool recienAnotado_ = true;
};

}  // namespace

void AnotaPaso(QUndoStack& pila, std::shared_ptr<const TEstadoDibujo> antes,
               std::shared_ptr<const TEstadoDibujo> despues, TRestauraEstado restaura)
{
    pila.push(new TPasoHistoria(std::move(antes), std::move(despues), std::move(restaura)));
}

std::string NombrePaso(const TEstadoDibujo& antes, const TEstadoDibujo& despues)
{
    // One action changes one of these, except a change of metric that drops
    // the kept figures with the frame: the metric names it.
    if (antes.metrica != despues.metrica) return std::string(epasometrica) + CatalogoMetricas[despues.metrica].titulo;
    if (antes.tipo != despues.tipo) return std::string(epasofigura) + EntradaFigura(despues.tipo).titulo;
    if (antes.mapa != despues.mapa) return despues.mapa ? epasomapasi : epasomapano;
    const bool masFiguras = despues.conservadas.size() > antes.conservadas.size();
    if (antes.conservar != despues.conservar)
        return !despues.conservar ? epasoconservarno : masFiguras ? epasoconservar : epasoconservarsi;
    return masFiguras ? epasoconservar : epasoborrar;
}
