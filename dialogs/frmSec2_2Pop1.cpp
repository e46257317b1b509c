#include "dialogs/frmSec2_2Pop1.h"

#include <QSignalBlocker>

#include "core/EstablecimientoReporte.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
// Norm 12 offers one of two alternative parameters, by whether the establishment started
// operating before this year.
constexpr int kAnioCorteNorma12 = 2005;
}  // namespace

frmSec2_2Pop1::frmSec2_2Pop1(OrigenLista& origen) : ListaSencilla(QStringLiteral("frmSec2_2Pop1"), origen) {}

void frmSec2_2Pop1::Carga_Catalogo() {
  sClavesOtro = QStringLiteral("Otro");
  Label1->SetCaption(QStringLiteral("Especifique el parámetro"));
  Text1->SetMaxLength(50);
}

int frmSec2_2Pop1::Anio_Inicio_Operaciones() {
  auto& g = core::G();
  const QString fecha = core::Inicio_Operaciones(g.gdbBase, g.gsReporte[1], g.gnAnioReporte);
  const QDate inicio = core::Lee_Fecha_Inicio(fecha);
  return inicio.isValid() ? inicio.year() : 0;
}

QStringList frmSec2_2Pop1::Parametros_De_Norma(const QString& claveNorma) {
  QString sql = QStringLiteral("SELECT eqno_param, eqno_clve FROM CATEQNORMA WHERE (eqno_normp = 0 OR eqno_normp = ?)");
  if (claveNorma == QLatin1String("12"))
    sql += Anio_Inicio_Operaciones() >= kAnioCorteNorma12 ? QStringLiteral(" AND eqno_clve NOT IN (40)")
                                                          : QStringLiteral(" AND eqno_clve NOT IN (39)");
  bool numero = false;
  const int clave = claveNorma.trimmed().toInt(&numero);
  ui::ListBox lista(nullptr, QStringLiteral("Parametros"));
  // The filler drops the parameters of the other catalogue generation while the key is "1".
  auto& g = core::G();
  const QString previo = g.gsSeleccion[1];
  g.gsSeleccion[1] = claveNorma;
  core::Llena_Lista_Campo(lista, sql, 0, {numero ? QVariant(clave) : QVariant(claveNorma)});
  g.gsSeleccion[1] = previo;
  QStringList nombres;
  for (int i = 0; i < lista.ListCount(); ++i) nombres << lista.List(i);
  return nombres;
}

void frmSec2_2Pop1::Despliega() {
  auto& g = core::G();
  // It opens only for a row with a norm.
  if (g.gsSeleccion[1].trimmed().isEmpty()) {
    Cierra();
    return;
  }
  {
    // Refilling is no choice of the user: the list's own current-row changes must not write.
    const QSignalBlocker bloqueo(List1);
    List1->Clear();
    for (const QString& nombre : Parametros_De_Norma(g.gsSeleccion[1].trimmed())) List1->AddItem(nombre);
    List1->SetListIndex(-1);
  }
  ListaSencilla::Despliega();
  g.gsSeleccion[1].clear();
}

int frmSec2_2Pop1::Filtra_Texto(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 6); }

}  // namespace zqv::dialogos
