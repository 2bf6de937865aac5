-- Payments as the bank sees them: the date of each split of a payment by account and cheque,
-- transfers between the bank accounts of an entity and between entities, and the situation of
-- the commitments at a date.

ALTER TABLE RATEIO_PAGAMENTO ADD DTLAN DATE;

-- Transfers between two bank accounts of an entity (and reversals to an account).
CREATE TABLE TRANSFERENCIA (
  NTRANSF       INTEGER NOT NULL,
  DTLAN         DATE NOT NULL,
  CONTAORIGEM   INTEGER NOT NULL,
  CONTADESTINO  INTEGER NOT NULL,
  CHEQN         VARCHAR(15),
  VALOR         NUMERIC(15,2) DEFAULT 0 NOT NULL,
  NOME          VARCHAR(255),           -- reason
  CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF),
  CONSTRAINT FK_TRANSFERENCIA_ORIGEM FOREIGN KEY (CONTAORIGEM) REFERENCES DESCON (CONTA),
  CONSTRAINT FK_TRANSFERENCIA_DESTINO FOREIGN KEY (CONTADESTINO) REFERENCES DESCON (CONTA)
);
CREATE INDEX IDX_TRANSFERENCIA_DTLAN ON TRANSFERENCIA (DTLAN);

-- A transfer between entities moves money from an account of one to an account of the other.
ALTER TABLE TRANSFENTIDADE ADD DTLAN DATE;
ALTER TABLE TRANSFENTIDADE ADD CONTAORIGEM INTEGER;
ALTER TABLE TRANSFENTIDADE ADD CONTADESTINO INTEGER;
ALTER TABLE TRANSFENTIDADE ADD CHEQUE VARCHAR(15);
ALTER TABLE TRANSFENTIDADE ADD VALOR NUMERIC(15,2);
ALTER TABLE TRANSFENTIDADE ADD HISTO VARCHAR(255);

-- Each commitment of the date or before with what is still to pay at the end of that date: its
-- value, less its annulments and its payments (net of their reversals) up to the date. Both sums
-- are looked up through an index per commitment: joining grouped tables of the whole year makes
-- the engine group them again for every commitment.
CREATE INDEX IDX_DESPES_ANULADO ON DESPES (PKEMPA);
SET TERM ^ ;
CREATE PROCEDURE SITUACAO (DATA DATE)
RETURNS (
  PKEMP   INTEGER,
  APAGAR  NUMERIC(15,2))
AS
BEGIN
  FOR SELECT E.PKEMP,
             E.VADEM
             + COALESCE((SELECT SUM(N.VADEM) FROM DESPES N
                          WHERE N.PKEMPA = E.PKEMP AND N.VADEM < 0 AND N.DATAE <= :DATA), 0)
             - COALESCE((SELECT SUM(P.VADEM) FROM DESSUB P WHERE P.PKEMP = E.PKEMP AND P.DTPAG <= :DATA), 0)
        FROM DESPES E
       WHERE E.VADEM > 0 AND E.DATAE <= :DATA
        INTO :PKEMP, :APAGAR DO
    SUSPEND;
END^
SET TERM ; ^

GRANT SELECT ON DESPES TO PROCEDURE SITUACAO;
GRANT SELECT ON DESSUB TO PROCEDURE SITUACAO;
GRANT SELECT ON TRANSFERENCIA TO USER QRCTORV8;
GRANT EXECUTE ON PROCEDURE SITUACAO TO USER QRCTORV8;
