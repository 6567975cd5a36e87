// The window's menu bar, built from the menu model (session/menu_model.h):
// one QMenu per model menu, one QAction per item with the item's id as its
// objectName, and each choice carried out here by what the item does. The
// captions, check marks, enabled states and tooltips are the model's, read
// again at every change (MuestraMenus); only the edit actions' enabled
// state is the window's own (focus, selection, clipboard).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <map>

#include "window/main_window.h"
#include "window/translators.h"

namespace {

QList<QKeySequence> Atajos(const TItemMenu& i)
{
    QList<QKeySequence> r;
    for (const std::string& a : i.atajos) r << QKeySequence(QString::fromStdString(a));
    return r;
}

}  // namespace

std::vector<TMenu> TVentanaPrincipal::Modelo() const
{
    TVistaFrente f;
    f.idioma = sesion_.Idioma();
    f.ampliacion = Ampliacion();
    if (AreaDisponible)
        for (int n = f.ampliacion + 1; n <= AmpliacionMaxima; ++n) f.cabe[n - 1] = CabeAmpliacion(n);
    for (const QString& r : LeccionesRecientes()) f.recientes.push_back(r.toStdString());
    return ModeloMenus(VistaDeMenus(sesion_), f);
}

void TVentanaPrincipal::ApuntaVista()
{
    vistaMostrada_ = VistaDeMenus(sesion_);
}

void TVentanaPrincipal::CreaMenus()
{
    QMenuBar* barra = menuBar();
    barra->setObjectName("MainMenu1");
    for (const TMenu& m : Modelo()) {
        if (!(m.frentes & feVentana)) continue;
        QMenu* menu = barra->addMenu(QString::fromStdString(m.titulo));
        menu->setObjectName(QString::fromStdString(m.id));
        menu->setToolTipsVisible(true);  // the items' tooltips, where the model gives one
        menus_[m.id] = menu;
        CreaItems(menu, m.items);
    }
    // The edit actions follow the focus and the clipboard.
    connect(qApp, &QApplication::focusChanged, this, [this] { ActualizaEdicion(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ActualizaEdicion(); });
    connect(menus_.at("Editar1"), &QMenu::aboutToShow, this, [this] { ActualizaEdicion(); });
    connect(radioBola_, &QLineEdit::selectionChanged, this, [this] { ActualizaEdicion(); });
    for (QPlainTextEdit* c : {coordenadas_, distancia_, informacion_})
        connect(c, &QPlainTextEdit::copyAvailable, this, [this] { ActualizaEdicion(); });
    // A disabled scale says why; the screen may have changed since "Ver" was last seen.
    connect(menus_.at("Ver1"), &QMenu::aboutToShow, this, [this] { MuestraMenus(); });
    MuestraMenus();
    ActualizaEdicion();
}

void TVentanaPrincipal::CreaItems(QMenu* menu, const std::vector<TItemMenu>& items)
{
    std::map<std::string, QActionGroup*> grupos;  // exclusive, one per check group of this menu
    for (const TItemMenu& i : items) {
        if (!(i.frentes & feVentana)) continue;
        if (i.accion == TAccionMenu::Separador) {
            QAction* s = menu->addSeparator();
            if (!i.id.empty()) s->setObjectName(QString::fromStdString(i.id));
            continue;
        }
        if (i.accion == TAccionMenu::Submenu) {
            QMenu* sub = menu->addMenu(QString::fromStdString(i.titulo));
            sub->setObjectName(QString::fromStdString(i.id));
            menus_[i.id] = sub;
            CreaItems(sub, i.items);
            continue;
        }
        QAction* a = menu->addAction(QString::fromStdString(i.titulo));
        a->setObjectName(QString::fromStdString(i.id));
        a->setShortcuts(Atajos(i));
        a->setCheckable(i.marcable);
        if (!i.grupo.empty()) {
            QActionGroup*& g = grupos[i.grupo];
            if (!g) g = new QActionGroup(this);
            g->addAction(a);
        }
        acciones_[i.id] = a;
        connect(a, &QAction::triggered, this, [this, a, accion = i.accion, valor = i.valor](bool si) {
            Elige(accion, valor, si, a);
        });
        switch (i.accion) {
        case TAccionMenu::Metrica: itemsMetrica_[i.valor] = a; break;
        case TAccionMenu::Figura: itemsFigura_.emplace_back(static_cast<TTipoFigura>(i.valor), a); break;
        case TAccionMenu::Idioma: itemsIdioma_[i.valor] = a; break;
        case TAccionMenu::Ampliacion: itemsAmpliacion_[i.valor - 1] = a; break;
        case TAccionMenu::Cortar: editCut_ = a; break;
        case TAccionMenu::Copiar: editCopy_ = a; break;
        case TAccionMenu::Pegar: editPaste_ = a; break;
        case TAccionMenu::Deshacer: deshacer_ = a; break;
        case TAccionMenu::Rehacer: rehacer_ = a; break;
        case TAccionMenu::Conservar: conservar_ = a; break;
        case TAccionMenu::BorrarFiguras: borrarFiguras_ = a; break;
        case TAccionMenu::Mapa: itemMapa_ = a; break;
        case TAccionMenu::PuntosExactos: itemPuntosExactos_ = a; break;
        case TAccionMenu::ColorFigura: colorFigura_ = a; break;
        case TAccionMenu::Aleatorio: aleatorio_ = a; break;
        case TAccionMenu::ColoresFijos: coloresFijos_ = a; break;
        case TAccionMenu::Cuadricula: itemCuadricula_ = a; break;
        case TAccionMenu::Ampliar: ampliar_ = a; break;
        case TAccionMenu::Reducir: reducir_ = a; break;
        default: break;
        }
    }
}

void TVentanaPrincipal::Elige(TAccionMenu accion, int valor, bool si, QAction* item)
{
    // The standard edit actions act on whichever text box has focus.
    const auto edita = [](const char* ranura) {
        if (QWidget* foco = QApplication::focusWidget()) QMetaObject::invokeMethod(foco, ranura);
    };
    switch (accion) {
    case TAccionMenu::Sobre: AbreAbout(); break;
    case TAccionMenu::Idioma:
        PonIdioma(static_cast<TIdioma>(valor));
        GuardaIdioma(static_cast<TIdioma>(valor));
        break;
    case TAccionMenu::Salir: AlCerrar(); break;
    case TAccionMenu::Cortar: edita("cut"); break;
    case TAccionMenu::Copiar: edita("copy"); break;
    case TAccionMenu::Pegar: edita("paste"); break;
    case TAccionMenu::Figura: EligeFigura(item); break;
    case TAccionMenu::Metrica: CambiaMetrica(item); break;
    case TAccionMenu::Deshacer: sesion_.Ejecuta(TComando::Deshacer()); break;
    case TAccionMenu::Rehacer: sesion_.Ejecuta(TComando::Rehacer()); break;
    case TAccionMenu::GuardarImagen: GuardaImagen(); break;
    case TAccionMenu::CopiarImagen: CopiaImagen(); break;
    case TAccionMenu::Hoja: GuardaHoja(); break;
    case TAccionMenu::Conservar: sesion_.Ejecuta(TComando::Conservar(si)); break;
    case TAccionMenu::BorrarFiguras: sesion_.Ejecuta(TComando::BorrarFiguras()); break;
    case TAccionMenu::Mapa: AlMapa(si); break;
    case TAccionMenu::PuntosExactos: AbrePuntosExactos(); break;
    case TAccionMenu::ColorFigura: EligeColorFigura(); break;
    case TAccionMenu::Aleatorio: EligeModoColor(mcAleatorio); break;
    case TAccionMenu::ColoresFijos: EligeModoColor(mcFijos); break;
    case TAccionMenu::Cuadricula: sesion_.Ejecuta(TComando::Cuadricula(si)); break;
    case TAccionMenu::Ampliacion: EligeAmpliacion(valor); break;
    case TAccionMenu::Ampliar: EligeAmpliacion(Ampliacion() + 1); break;
    case TAccionMenu::Reducir: EligeAmpliacion(Ampliacion() - 1); break;
    case TAccionMenu::NuevaLeccion: NuevaLeccion(); break;
    case TAccionMenu::AbrirLeccion: AbreLeccion(); break;
    case TAccionMenu::GuardarLeccion: GuardaLeccion(); break;
    case TAccionMenu::GuardarLeccionComo: GuardaLeccionComo(); break;
    case TAccionMenu::TextosLeccion: EditaTextosLeccion(); break;
    case TAccionMenu::LeccionReciente: AbreReciente(valor); break;
    case TAccionMenu::LeccionEjemplo: AbreEjemplo(valor); break;
    case TAccionMenu::CopiarEnlace: break;  // the page's
    case TAccionMenu::NotasLeccion: sesion_.Ejecuta(TComando::Notas(si)); break;
    case TAccionMenu::Separador:
    case TAccionMenu::Submenu: break;
    }
    // A choice the session refused or did not change (a cancelled colour,
    // a scale that does not fit) leaves every check where the model says.
    MuestraMenus();
}

void TVentanaPrincipal::MuestraMenus()
{
    if (acciones_.empty()) return;  // not built yet
    const std::vector<TMenu> modelo = Modelo();
    ApuntaVista();
    for (const TMenu& m : modelo)
        if (auto it = menus_.find(m.id); it != menus_.end()) it->second->setTitle(QString::fromStdString(m.titulo));
    for (const TItemMenu* i : ItemsDelModelo(modelo)) {
        if (i->accion == TAccionMenu::Submenu) {
            if (auto it = menus_.find(i->id); it != menus_.end()) {
                it->second->setTitle(QString::fromStdString(i->titulo));
                it->second->setEnabled(i->activo);
                RehaceSubmenu(it->second, i->items);
            }
            continue;
        }
        const auto it = acciones_.find(i->id);
        if (it == acciones_.end()) continue;
        QAction* a = it->second;
        QString titulo = QString::fromStdString(i->titulo), pista = QString::fromStdString(i->pista);
        if (i->rotuloDeQt) {
            titulo = QCoreApplication::translate("QLineEdit", i->titulo.c_str());
            pista = QString(titulo).remove(u'&');  // the hint: the caption without its mnemonic
        }
        a->setText(titulo);
        if (i->marcable) a->setChecked(i->marcado);
        const bool propio = i->accion == TAccionMenu::Cortar || i->accion == TAccionMenu::Copiar ||
                            i->accion == TAccionMenu::Pegar;
        if (!propio) a->setEnabled(i->activo);
        a->setToolTip(pista);
        a->setStatusTip(pista);
        const QVariant color = i->muestra ? QVariant::fromValue<uint>(*i->muestra) : QVariant();
        if (color.isValid() && a->property("muestra") != color) {
            // The chosen colour as a swatch beside its item.
            QPixmap muestra(16, 16);
            muestra.fill(QColor::fromRgb(*i->muestra));
            a->setIcon(QIcon(muestra));
            a->setProperty("muestra", color);
        }
    }
}

void TVentanaPrincipal::RehaceSubmenu(QMenu* menu, const std::vector<TItemMenu>& items)
{
    // A submenu whose items come and go (the recent lessons) is made again
    // when the model's list is no longer the one shown.
    QStringList ids, mostrados;
    for (const TItemMenu& i : items)
        if (i.frentes & feVentana) ids << QString::fromStdString(i.id);
    for (const QAction* a : menu->actions()) mostrados << a->objectName();
    if (ids == mostrados) return;
    for (QAction* a : menu->actions()) {
        acciones_.erase(a->objectName().toStdString());
        menu->removeAction(a);
        a->setObjectName({});  // gone now for lookups; deleted once its signal (the one that may be running) is over
        a->deleteLater();
    }
    CreaItems(menu, items);
}

void TVentanaPrincipal::GestionaMenus() { MuestraMenus(); }
