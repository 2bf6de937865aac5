-- Procurement: the purchase processes with their publication, judging and homologation, the bidding
-- commissions and their members, the bidders of each process, the proposals for its items (SUBEM 1
-- marks the winning one) and the catalogue of products; the contracts with their validity,
-- publication, entity, contracted party and work.

ALTER TABLE CADLIC
  ADD MODLIC    VARCHAR(4),              -- modality: CCO2 CCO5 invitation, TOM3 TOM6, CON4 CON7, PP01 PE01
  ADD DISCR7    VARCHAR(40),             -- judging criterion as the host names it
  ADD DISCR     VARCHAR(1024),           -- object
  ADD NUMPRO    VARCHAR(15),             -- administrative file number
  ADD VALOR     NUMERIC(15,2),           -- estimated value
  ADD DTENV     DATE,                    -- sent to the court
  ADD DTADJ     DATE,                    -- award
  ADD DTHOM     DATE,                    -- homologation
  ADD HORABE    TIME,                    -- opening time of the session
  ADD TIPOPUBL  VARCHAR(40),             -- publication medium as the host names it
  ADD NOMPUBL   VARCHAR(255),            -- name of the medium
  ADD DTPUB     DATE,
  ADD NROPUBL   VARCHAR(15);

CREATE TABLE COMISSAO (
  CODCOMISS  INTEGER NOT NULL,
  DATA       DATE,                       -- appointment
  PORTARIA   VARCHAR(15),                -- act of appointment
  TIPO       CHAR(1),                    -- P permanent, E special
  DT_INI_PI  DATE,
  DT_FIM_PI  DATE,
  CONSTRAINT PK_COMISSAO PRIMARY KEY (CODCOMISS)
);

CREATE TABLE MEMBROS (
  CODCOMISS  INTEGER NOT NULL,
  CPF        VARCHAR(14) NOT NULL,
  NOME       VARCHAR(60),
  ENDERECO   VARCHAR(255),
  TELEFONE   VARCHAR(20),
  CARGO      VARCHAR(40),                -- free text: presidente, membro, suplente...
  CONSTRAINT PK_MEMBROS PRIMARY KEY (CODCOMISS, CPF),
  CONSTRAINT FK_MEMBROS_COMISSAO FOREIGN KEY (CODCOMISS) REFERENCES COMISSAO (CODCOMISS)
);

CREATE TABLE LICITCOMISS (
  NUMLIC     VARCHAR(15) NOT NULL,
  CODCOMISS  INTEGER NOT NULL,
  CONSTRAINT PK_LICITCOMISS PRIMARY KEY (NUMLIC, CODCOMISS),
  CONSTRAINT FK_LICITCOMISS_NUMLIC FOREIGN KEY (NUMLIC) REFERENCES CADLIC (NUMLIC),
  CONSTRAINT FK_LICITCOMISS_COMISSAO FOREIGN KEY (CODCOMISS) REFERENCES COMISSAO (CODCOMISS)
);

CREATE TABLE PROLIC (
  NUMLIC  VARCHAR(15) NOT NULL,
  CODIF   INTEGER NOT NULL,
  NOME    VARCHAR(80),                   -- the bidder's name as the process records it
  CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF),
  CONSTRAINT FK_PROLIC_NUMLIC FOREIGN KEY (NUMLIC) REFERENCES CADLIC (NUMLIC)
);

CREATE TABLE CADEST (
  CADPRO  VARCHAR(12) NOT NULL,
  DISC1   VARCHAR(255),                  -- description
  UNID1   VARCHAR(10),                   -- unit of measure
  CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

-- One proposal of a bidder for an item of a process; FICHA is the allocation that pays for it.
CREATE TABLE CADPRO (
  NUMLIC  VARCHAR(15) NOT NULL,
  ITEM    INTEGER NOT NULL,
  CODIF   INTEGER NOT NULL,
  CADPRO  VARCHAR(12) NOT NULL,
  QUAN1   NUMERIC(15,2),
  VAUN1   NUMERIC(15,6),
  VATO1   NUMERIC(15,2),
  SUBEM   SMALLINT DEFAULT 0,            -- 1 the winning proposal
  FICHA   INTEGER,
  CONSTRAINT PK_CADPRO PRIMARY KEY (NUMLIC, ITEM, CODIF),
  CONSTRAINT FK_CADPRO_NUMLIC FOREIGN KEY (NUMLIC) REFERENCES CADLIC (NUMLIC)
);
CREATE INDEX IDX_CADPRO_FICHA ON CADPRO (FICHA);

ALTER TABLE DESFOR
  ADD CODTIP  VARCHAR(2);                -- document kind: 1 CNPJ, 2 CPF

ALTER TABLE CONTRATOS
  ADD EMPRESA  INTEGER,
  ADD DTPUBL   DATE,                     -- publication
  ADD TIPOCO   VARCHAR(2),               -- the host's contract kind
  ADD VIGENI   DATE,
  ADD VIGENF   DATE,
  ADD VALCON   NUMERIC(15,2),
  ADD NUMOBRA  INTEGER;                  -- CADOBRA.SEQUENCIAL

ALTER TABLE CADOBRA
  ADD DATACON  DATE;                     -- contract of the work

CREATE INDEX IDX_DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX IDX_CADLIC_DTHOM ON CADLIC (DTHOM);
CREATE INDEX IDX_CONTRATOS_DTPUBL ON CONTRATOS (DTPUBL);

GRANT SELECT ON COMISSAO TO USER QRCTORV8;
GRANT SELECT ON MEMBROS TO USER QRCTORV8;
GRANT SELECT ON LICITCOMISS TO USER QRCTORV8;
GRANT SELECT ON PROLIC TO USER QRCTORV8;
GRANT SELECT ON CADEST TO USER QRCTORV8;
GRANT SELECT ON CADPRO TO USER QRCTORV8;
