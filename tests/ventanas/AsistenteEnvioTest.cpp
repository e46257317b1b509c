// The sending wizard in real windows: while its backup is written, the user's click on Regresar and
// the window system's closing of the wizard neither move it nor close it, nor bring back the main
// frame and its menu; the send goes on to its end.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include "backup/ui/frmAsistenteR2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "tests/backup/HerramientasSimuladas.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class AsistenteEnvio : public ProgramaEnVentanas {};

TEST_F(AsistenteEnvio, MientrasEscribeElRespaldoNiRegresaNiSeCierra) {
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const QString herramientas = carpeta->Ruta(QStringLiteral("herramientas"));
  const QString destino = carpeta->Ruta(QStringLiteral("entregas"));
  QDir().mkpath(destino);
  ASSERT_TRUE(Prepara_Herramientas(herramientas, "copia"));
  const QDir h(herramientas);
  ASSERT_TRUE(Escribe_Configuracion(
      carpeta->Ruta(QStringLiteral("envio.ini")),
      QStringLiteral("[encriptador]\njava=\"") + h.filePath(QStringLiteral("java")) +
          QStringLiteral("\"\nprograma=\"") + h.filePath(QStringLiteral("Encripta.jar")) +
          QStringLiteral("\"\nclave=0123456789\n[firma]\nprograma=\"") + h.filePath(QStringLiteral("firma")) +
          QStringLiteral("\"\n")));
  Ejecuta(QStringLiteral("DELETE FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M'"), {kNra});
  Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, ctcd_anio) "
                         "VALUES (?, 'M', '09', ?)"),
          {kNra, QString::number(kAnio)});

  QPointer<backup::frmAsistenteR2> asistente =
      qobject_cast<backup::frmAsistenteR2*>(Abre(QStringLiteral("frmAsistenteR2")));
  ASSERT_TRUE(asistente);
  ASSERT_FALSE(Marco()->isVisible());
  real::Clic(asistente->cmdSiguiente[0]);
  ASSERT_EQ(asistente->Paso(), 1);
  // The save dialog is the system's: its answer is put where the wizard puts it.
  const QString nombre = kNra + QStringLiteral("_") + QString::number(kAnio);
  asistente->txtRuta[0]->SetText(destino);
  asistente->txtRuta[1]->SetText(nombre);
  asistente->txtRuta[2]->SetText(QDir(destino).filePath(nombre));
  real::Clic(asistente->cmdSiguiente[1]);
  ASSERT_EQ(asistente->Paso(), 2);

  // The user, as soon as the writer runs: Regresar, then the window's closing.
  bool visto = false, regresarActivo = true, marcoVisible = true, cargado = false;
  int paso = -1;
  QTimer usuario;
  usuario.setInterval(0);
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    ui::Forma* respaldo = ui::Forms::Busca(QStringLiteral("frmRespaldo"));
    if (!respaldo || !respaldo->Cargada()) return;
    usuario.stop();
    visto = true;
    regresarActivo = asistente->cmdAtras[2]->isEnabled();
    real::Clic(asistente->cmdAtras[2]);
    real::Cierra_Ventana(asistente);
    paso = asistente ? asistente->Paso() : -1;
    cargado = asistente && asistente->Cargada();
    marcoVisible = Marco()->isVisible();
  });
  usuario.start();
  real::Clic(asistente->cmdSiguiente[2]);
  Hasta([&] { return !asistente || !asistente->Cargada(); });

  ASSERT_TRUE(visto) << "el respaldo no se escribió";
  EXPECT_FALSE(regresarActivo);
  EXPECT_EQ(paso, 2);
  EXPECT_TRUE(cargado) << "el asistente se cerró mientras se escribía el respaldo";
  EXPECT_FALSE(marcoVisible) << "el marco volvió mientras se escribía el respaldo";
  // The send ended as a send does: the delivered file, the signer, the frame back.
  EXPECT_TRUE(!asistente || !asistente->Cargada());
  QFile entregado(QDir(destino).filePath(nombre + QStringLiteral(".zqv")));
  ASSERT_TRUE(entregado.open(QIODevice::ReadOnly));
  EXPECT_TRUE(entregado.read(20).startsWith("#NRA: " + kNra.toLatin1()));
  EXPECT_TRUE(Hasta([&] { return QFile::exists(h.filePath(QStringLiteral("firma.txt"))); }));
  EXPECT_TRUE(Marco()->isVisible());
}

}  // namespace
}  // namespace zqv::pruebas
