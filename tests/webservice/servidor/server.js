'use strict';
// The verification service the client tests talk to, on 127.0.0.1 only. The registration
// number sent (Vnra) picks the answer: most come from the service as the soap package writes
// them; the answers no sound service would write come as raw text.
// Usage: node server.js PORT   (prints "listo PORT" once it accepts requests)
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const soap = require('soap');

const puerto = Number(process.argv[2]);
if (!Number.isInteger(puerto) || puerto <= 0 || puerto > 65535) {
  console.error('usage: node server.js PORT');
  process.exit(2);
}
const ruta = '/ZqvWebPrueba/servlet/awebservzqv';
const wsdl = fs.readFileSync(path.join(__dirname, 'servicio.wsdl'), 'utf8');

const ENV = 'http://schemas.xmlsoap.org/soap/envelope/';
const sobre = (cuerpo) =>
  `<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="${ENV}">${cuerpo}</SOAP-ENV:Envelope>`;
const respuesta = (hijos) =>
  sobre(`<SOAP-ENV:Body><WebServZQV.ExecuteResponse xmlns="ZQV">${hijos}</WebServZQV.ExecuteResponse></SOAP-ENV:Body>`);
const clave = '<Vclavesis><NRA>N</NRA><ClaveSis>ABC1230012</ClaveSis><Correcto>S</Correcto>' +
              '<Mensaje>M</Mensaje><CA>01</CA></Vclavesis>';

// Answers written by hand: [status, content type, body, further headers].
const crudas = {
  SINBODY: [200, 'text/xml', sobre('<SOAP-ENV:Header/>')],
  VACIA: [200, 'text/xml', ''],
  AJENO: [200, 'text/xml', respuesta('<Otro>x</Otro>')],
  SEGUNDO: [200, 'text/xml', respuesta(clave + '<Otro>x</Otro>')],
  PREFIJO: [200, 'text/xml', respuesta(
      '<z:Vclavesis xmlns:z="ZQV"><z:NRA>PFX</z:NRA><z:ClaveSis>K</z:ClaveSis></z:Vclavesis>')],
  FORANEO: [200, 'text/xml', respuesta('<f:Vclavesis xmlns:f="otro"><NRA>X</NRA></f:Vclavesis>')],
  ANIDADA1: [500, 'text/xml', sobre('<SOAP-ENV:Body><r><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>' +
      '<faultstring>uno</faultstring></SOAP-ENV:Fault></r></SOAP-ENV:Body>')],
  ANIDADA2: [500, 'text/xml', sobre('<SOAP-ENV:Body><r><s><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>' +
      '</SOAP-ENV:Fault></s></r></SOAP-ENV:Body>')],
  NOXML: [200, 'text/xml', sobre('<SOAP-ENV:Body><a></b></SOAP-ENV:Body>')],
  // The key is read before the reader finds that its end tag does not match.
  ROTA: [200, 'text/xml', respuesta('<Vclavesis><NRA>N</NRA><ClaveSis>K</Clave></Vclavesis>')],
  // Redirections to another host: a 302 would turn the POST into a GET, a 307 keeps it.
  REDIRIGE302: [302, 'text/html', '', { Location: 'http://otro.invalid/servlet/awebservzqv' }],
  REDIRIGE307: [307, 'text/xml', '', { Location: 'http://otro.invalid/servlet/awebservzqv' }],
  HTML404: [404, 'text/html', '<html><body>not here</body></html>'],
  // Entities that would expand a few hundred bytes to gigabytes.
  DTD: [200, 'text/xml', '<?xml version="1.0" encoding="utf-8"?><!DOCTYPE SOAP-ENV:Envelope [' +
      '<!ENTITY a "aaaaaaaaaa">' +
      Array.from({ length: 9 }, (_, i) => {
        const previa = i === 0 ? 'a' : `a${i}`;
        return `<!ENTITY a${i + 1} "${`&${previa};`.repeat(10)}">`;
      }).join('') + ']>' +
      respuesta('<Vclavesis><NRA>&a9;</NRA><ClaveSis>K</ClaveSis></Vclavesis>').replace(/^<\?xml[^>]*\?>/, '')],
};

// Answers within the 4 MB limit that no service writes: elements nested far deeper than an answer
// goes, long text deep inside them, and a great many elements side by side.
// `texto` stands at every level.
const anidado = (niveles, texto) => `<a>${texto}`.repeat(niveles) + '</a>'.repeat(niveles);
const anidada = (niveles, texto) => respuesta('<Vclavesis>' + anidado(niveles, texto) + '</Vclavesis>');
const detalleAnidado = (niveles, texto) =>
  sobre('<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><detail>' +
        anidado(niveles, texto) + '</detail></SOAP-ENV:Fault></SOAP-ENV:Body>');
Object.assign(crudas, {
  PROFUNDA: [200, 'text/xml', anidada(450000, '')],
  PROFUNDA600: [200, 'text/xml', anidada(600, 'x'.repeat(5800))],
  TEXTOHONDO: [500, 'text/xml', detalleAnidado(60, 'x'.repeat(58000))],
  LLANA: [200, 'text/xml', respuesta('<Vclavesis>' + '<a/>'.repeat(850000) + '</Vclavesis>')],
  ATRIBUTOS: [200, 'text/xml', respuesta('<Vclavesis>' + '<a b="c"/>'.repeat(340000) + '</Vclavesis>')],
  // A complete answer carried by an error status is not the service's answer.
  CLAVE500: [500, 'text/xml', respuesta(clave)],
  CLAVE404: [404, 'text/xml', respuesta(clave)],
  CLAVE503: [503, 'application/soap+xml', respuesta(clave)],
  // Said to be packed, and not packed as said.
  GZIPROTA: [200, 'text/xml', respuesta(clave), { 'Content-Encoding': 'gzip' }],
  BROTLI: [200, 'text/xml', respuesta(clave), { 'Content-Encoding': 'br' }],
});

// Compressed answers: a sound one, one that unpacks just past the limit, and bombs that unpack a
// few hundred kilobytes to hundreds of megabytes, each whole or in pieces of unknown total.
const relleno = (bytes) => {
  const [antes, despues] = respuesta('<Vclavesis><NRA>|Z</NRA></Vclavesis>').split('|');
  return Buffer.concat([Buffer.from(antes), Buffer.alloc(bytes, ' '), Buffer.from(despues)]);
};
const comprimidas = {
  GZIP: ['gzip', () => zlib.gzipSync(respuesta(clave))],
  GZIP5MB: ['gzip', () => zlib.gzipSync(relleno(5 * 1024 * 1024))],
  GZIPBOMBA: ['gzip', () => zlib.gzipSync(relleno(100 * 1024 * 1024), { level: 9 })],
  DEFLATEBOMBA: ['deflate', () => zlib.deflateSync(relleno(100 * 1024 * 1024), { level: 9 })],
};
const hechas = {};
function responde_comprimida(res, nra, enPiezas) {
  const [codificacion, hace] = comprimidas[nra];
  hechas[nra] ??= hace();
  const cuerpo = hechas[nra];
  res.writeHead(200, { 'Content-Type': 'text/xml', 'Content-Encoding': codificacion,
                       ...(enPiezas ? {} : { 'Content-Length': cuerpo.length }) });
  if (!enPiezas) {
    res.end(cuerpo);
    return;
  }
  for (let i = 0; i < cuerpo.length; i += 16 * 1024) res.write(cuerpo.subarray(i, i + 16 * 1024));
  res.end();
}

// Answers far larger than any answer of the service (200 MB), sent as fast as the client takes
// them: in pieces of unknown total, or with the total announced first.
const enormes = { GRANDE: false, GRANDECL: true };
function responde_enorme(res, anunciada) {
  const pieza = Buffer.alloc(64 * 1024, '<Otro>relleno</Otro>');
  const total = 3200 * pieza.length;
  res.writeHead(200, anunciada ? { 'Content-Type': 'text/xml', 'Content-Length': total }
                               : { 'Content-Type': 'text/xml' });
  let enviados = 0;
  let cerrada = false;
  res.on('close', () => { cerrada = true; });
  const sigue = () => {
    while (!cerrada && enviados < total) {
      enviados += pieza.length;
      if (!res.write(pieza)) {
        res.once('drain', sigue);
        return;
      }
    }
    if (!cerrada) res.end();
  };
  sigue();
}

function falla(codigo, texto, detalle, estado) {
  const f = { Fault: { faultcode: codigo, faultstring: texto, detail: detalle } };
  if (estado) f.Fault.statusCode = estado;
  return f;
}

const servicio = {
  WebServZQV: {
    WebServZQVSoapPort: {
      Execute(args, cb, headers, req) {
        const nra = String(args.Vnra ?? '');
        const anio = String(args.Vanio ?? '');
        switch (nra) {
          case 'FALLA':
            throw falla('SOAP-ENV:Client', 'NRA mal formado', 'Vnra', 200);
          case 'FALLA500':
            throw falla('soap-env:SERVER', 'Base fuera de servicio', { causa: 'intente ', hora: 'más tarde' }, 500);
          case 'FALLAOTRA':
            throw falla('soap:Client', 'otro prefijo', 'd', 200);
          case 'SINCLAVE':
            return { Vclavesis: { NRA: nra, ClaveSis: '', Correcto: 'N',
                                  Mensaje: 'El NRA no está registrado para ese año.', CA: '' } };
          case 'VACIO':
            return { Vclavesis: {} };
          default: {
            // Echoes what arrived, so a test can see the request as it travelled (the parsed
            // arguments come trimmed, so the number is taken from the raw body).
            const crudo = /<Vnra>([^<]*)<\/Vnra>/.exec(req.body.toString('utf8'));
            return { Vclavesis: {
              NRA: nra, ClaveSis: 'ABC1230012', Correcto: 'S',
              Mensaje: `[${crudo ? crudo[1] : ''}|${anio}|${req.headers['soapaction']}|` +
                       `${req.headers['content-type']}|${req.url}]`,
              CA: '01 ' } };
          }
        }
      },
    },
  },
};

const servidor = http.createServer();
const escucha = soap.listen(servidor, ruta, servicio, wsdl, () => {
  const delServicio = servidor.listeners('request').slice();
  servidor.removeAllListeners('request');
  servidor.on('request', (req, res) => {
    const partes = [];
    req.on('data', (d) => partes.push(d));
    req.on('end', () => {
      req.body = Buffer.concat(partes);
      const m = /<Vnra>([^<]*)<\/Vnra>/.exec(req.body.toString('utf8'));
      if (req.method === 'POST' && m && m[1] in enormes) {
        responde_enorme(res, enormes[m[1]]);
        return;
      }
      if (req.method === 'POST' && m && m[1].replace(/PIEZAS$/, '') in comprimidas) {
        responde_comprimida(res, m[1].replace(/PIEZAS$/, ''), m[1].endsWith('PIEZAS'));
        return;
      }
      // Takes the request and never answers it.
      if (req.method === 'POST' && m && m[1] === 'CALLA') return;
      const cruda = req.method === 'POST' && m && crudas[m[1]];
      if (cruda) {
        res.writeHead(cruda[0], { 'Content-Type': cruda[1], ...(cruda[3] || {}) });
        res.end(cruda[2]);
        return;
      }
      for (const l of delServicio) l.call(servidor, req, res);
    });
  });
  servidor.listen(puerto, '127.0.0.1', () => console.log(`listo ${puerto}`));
  // The test holds our standard input open; when it ends, even by a crash, the service ends too.
  process.stdin.on('end', () => process.exit(0));
  process.stdin.on('error', () => process.exit(0));
  process.stdin.resume();
});
void escucha;
