#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "core/Globales.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "report/ArchivosEntrega.h"
#include "tests/core/BaseAbierta.h"

namespace zqv::report {
namespace {

class ArchivosEntregaTest : public pruebas::BaseAbierta {
 protected:
  QString Nra() const { return core::G().gsReporte[1]; }
  void Escribe(const QString& ruta, const QByteArray& datos = "x") {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
};

TEST_F(ArchivosEntregaTest, ContactoSeRevisaEnOrden) {
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).contains(QStringLiteral("una dirección")));
  Inserta(QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_telefono, numero, ctcd_anio) VALUES (?, "
                         "'01', '1', '2015')"),
          {Nra()});
  Inserta(QStringLiteral("INSERT INTO CORREO_ELECTRONICO (ident_pgral, direccion_correo, ctcd_anio) VALUES "
                         "(?, 'a@b', '2015')"),
          {Nra()});
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).contains(QStringLiteral("una dirección")))
      << "the address is asked for first even when the rest is there";
  Inserta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, ctcd_anio) VALUES (?, '2014')"), {Nra()});
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).contains(QStringLiteral("una dirección")));
  Inserta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, ctcd_anio) VALUES (?, '2015')"), {Nra()});
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).isEmpty());
  Inserta(QStringLiteral("UPDATE TELEFONO SET tipo_telefono = '04'"), {});
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).contains(QStringLiteral("un teléfono")));
  Inserta(QStringLiteral("UPDATE TELEFONO SET tipo_telefono = '02'"), {});
  Inserta(QStringLiteral("DELETE FROM CORREO_ELECTRONICO"), {});
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).contains(QStringLiteral("un correo electrónico")));
  // A quote in the NRA is a value, not SQL.
  EXPECT_TRUE(
      Falta_Contacto(Base(), QStringLiteral("x' OR '1'='1"), 2015).contains(QStringLiteral("una dirección")));
}

// Each refusal keeps its sentence and says where the missing datum is captured: the page, and
// the box or button there by its caption.
TEST_F(ArchivosEntregaTest, CadaRechazoDiceDondeSeCaptura) {
  const struct {
    const char* falta;  // the refused sentence
    const char* donde;  // what the second line points at
    const char* sql;    // what gives the datum
  } casos[] = {
      {"una dirección", "«10) DOMICILIO DEL ESTABLECIMIENTO»",
       "INSERT INTO DIRECCION (ident_pgral, ctcd_anio) VALUES (?, '2015')"},
      {"un teléfono", "«...» junto a «Teléfonos (incluir clave de larga distancia)»",
       "INSERT INTO TELEFONO (ident_pgral, tipo_telefono, numero, ctcd_anio) VALUES (?, '01', '1', '2015')"},
      {"un correo electrónico", "«...» junto a «Correo electrónico:»",
       "INSERT INTO CORREO_ELECTRONICO (ident_pgral, direccion_correo, ctcd_anio) VALUES (?, 'a@b', '2015')"},
  };
  for (const auto& c : casos) {
    const QStringList lineas = Falta_Contacto(Base(), Nra(), 2015).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 2) << c.falta;
    EXPECT_EQ(lineas[0], QStringLiteral("No se podrá generar el respaldo debido a que no se ha ingresado ") +
                             QString::fromUtf8(c.falta));
    EXPECT_TRUE(lineas[1].contains(QStringLiteral("Datos de Registro 2/3"))) << lineas[1].toStdString();
    EXPECT_TRUE(lineas[1].contains(QString::fromUtf8(c.donde))) << lineas[1].toStdString();
    Inserta(QString::fromUtf8(c.sql), {Nra()});
  }
  EXPECT_TRUE(Falta_Contacto(Base(), Nra(), 2015).isEmpty());
}

TEST_F(ArchivosEntregaTest, CarpetaRechazadaPorElPrimerMotivo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString base = QStringLiteral("NRA_2015");
  EXPECT_EQ(Revisa_Ruta_Entrega(sys::Carpeta_Aplicacion().toUpper(), base),
            QStringLiteral("Seleccione otra ruta para sus archivos"));
  EXPECT_EQ(Revisa_Ruta_Entrega(sys::Carpeta_Aplicacion() + QStringLiteral("/"), base),
            QStringLiteral("Seleccione otra ruta para sus archivos"));
  EXPECT_TRUE(Revisa_Ruta_Entrega(dir.path(), base).isEmpty());
  Escribe(dir.filePath(QStringLiteral("Oficio_NRA_2015.htm")));
  EXPECT_TRUE(
      Revisa_Ruta_Entrega(dir.path(), base).contains(QStringLiteral("Oficio_NRA_2015.htm ya existe")));
  Escribe(dir.filePath(QStringLiteral("NRA_2015.htm")));
  EXPECT_TRUE(Revisa_Ruta_Entrega(dir.path(), base).contains(QStringLiteral("NRA_2015.htm ya existe")));
  EXPECT_FALSE(Revisa_Ruta_Entrega(dir.path(), base).contains(QStringLiteral("Oficio_")));
  Escribe(dir.filePath(QStringLiteral("NRA_2015.zqv")));
  EXPECT_TRUE(
      Revisa_Ruta_Entrega(dir.path(), base).startsWith(QStringLiteral("El respaldo electrónico ya existe")));

  EXPECT_FALSE(Es_Nombre_Base_Valido(QStringLiteral("../x_2015")));
  EXPECT_FALSE(Es_Nombre_Base_Valido(QString()));
  EXPECT_TRUE(Es_Nombre_Base_Valido(base));
}

// Local pictures go inside the document; a link to a missing file or to no file stays, and the
// rest of the single-byte text is kept byte for byte.
TEST_F(ArchivosEntregaTest, LasImagenesLocalesQuedanDentroDelDocumento) {
  QTemporaryDir dir;
  const QString imagen = QDir(dir.path()).filePath(QStringLiteral("a b&c.jpg"));
  Escribe(imagen, "\xFF\xD8imagen");
  const QString url = QUrl::fromLocalFile(imagen).toString(QUrl::FullyEncoded).replace("&", "&amp;");
  const QString falta = QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("no.jpg"))).toString();
  const QByteArray antes = "<p>Informaci\xF3n</p><img src='" + url.toLatin1() + "'><img src=\"" +
                           url.toLatin1() + "\"><img src='" + falta.toLatin1() +
                           "'><img src='http://x/y.jpg'>";
  const QString pagina = QDir(dir.path()).filePath(QStringLiteral("pagina.htm"));
  Escribe(pagina, antes);
  QString error;
  ASSERT_TRUE(Incrusta_Imagenes(pagina, &error)) << error.toStdString();
  QFile f(pagina);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray datos = "data:image/jpeg;base64," + QByteArray("\xFF\xD8imagen").toBase64();
  EXPECT_EQ(f.readAll(), "<p>Informaci\xF3n</p><img src='" + datos + "'><img src=\"" + datos +
                             "\"><img src='" + falta.toLatin1() + "'><img src='http://x/y.jpg'>");
}

// A page goes through a block of a megabyte at a time: a link that a block's end cuts anywhere
// (in "src=", its quote, "file:", the path or its closing quote) is embedded all the same, and a
// picture larger than the pieces it is read in comes out as one Base64 text.
TEST_F(ArchivosEntregaTest, LasImagenesSeIncrustanAunquePartanLosBloques) {
  QTemporaryDir dir;
  const QString imagen = QDir(dir.path()).filePath(QStringLiteral("diagrama.png"));
  QByteArray bytes;
  for (int i = 0; i < 200'001; ++i) bytes += char(i * 7 % 251);
  Escribe(imagen, bytes);
  const QByteArray url = QUrl::fromLocalFile(imagen).toString(QUrl::FullyEncoded).toLatin1();
  const QByteArray enlace = "<img src='" + url + "'>";
  const QByteArray incrustada = "<img src='data:image/png;base64," + bytes.toBase64() + "'>";
  constexpr int kBloque = 1 << 20;
  const QString pagina = QDir(dir.path()).filePath(QStringLiteral("pagina.htm"));
  // How many bytes of the link stand before the block's end.
  for (const int antes : {1, 5, 6, 9, 12, 20, int(enlace.size()) - 2, int(enlace.size()) - 1}) {
    SCOPED_TRACE(antes);
    const QByteArray relleno(kBloque - antes, 'x');
    Escribe(pagina, relleno + enlace + "<p>fin src=</p>" + enlace);
    QString error;
    ASSERT_TRUE(Incrusta_Imagenes(pagina, &error)) << error.toStdString();
    QFile f(pagina);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == relleno + incrustada + "<p>fin src=</p>" + incrustada);
  }
}

TEST_F(ArchivosEntregaTest, PrepararUnArchivoEsTodoONada) {
  QTemporaryDir dir;
  const QString origen = carpeta.Ruta(QStringLiteral("pagina.htm"));
  Escribe(origen, "contenido");
  const QString destino = dir.filePath(QStringLiteral("NRA_2015.htm"));
  QString error;
  {
    // Whole beside its name, and under it only once placed; the composed file is gone.
    sys::ArchivoNuevo lado(destino);
    ASSERT_TRUE(Prepara_Archivo(origen, lado, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(origen));
    EXPECT_FALSE(QFile::exists(destino));
    ASSERT_TRUE(lado.Coloca());
  }
  QFile f(destino);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "contenido");
  {
    // Never placed: nothing is left beside the name.
    Escribe(origen, "otro");
    sys::ArchivoNuevo lado(dir.filePath(QStringLiteral("otro.htm")));
    ASSERT_TRUE(Prepara_Archivo(origen, lado, &error)) << error.toStdString();
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("NRA_2015.htm")});

  // A missing source or a folder that cannot take the file leaves nothing behind, neither there
  // nor in the application folder, and the error names the user's file in the program's words.
  sys::ArchivoNuevo otro(dir.filePath(QStringLiteral("otro.htm")));
  EXPECT_FALSE(Prepara_Archivo(origen, otro, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("53: "))) << error.toStdString();
  Escribe(origen, "nuevo");
  const QString sinCarpeta = dir.filePath(QStringLiteral("falta/NRA_2015.htm"));
  sys::ArchivoNuevo perdido(sinCarpeta);
  db::FallaArchivo falla = db::FallaArchivo::Lleno;
  EXPECT_FALSE(Prepara_Archivo(origen, perdido, &error, &falla));
  EXPECT_EQ(falla, db::FallaArchivo::EntradaSalida);
  EXPECT_TRUE(error.startsWith(QStringLiteral("76: No se encontró la carpeta "))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("NRA_2015.htm")));
  EXPECT_FALSE(error.contains(QStringLiteral(".parcial")));
  EXPECT_FALSE(QFile::exists(sinCarpeta));
  EXPECT_FALSE(QFile::exists(origen));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("NRA_2015.htm")});
}

}  // namespace
}  // namespace zqv::report
