-- Additional credits: the decrees that change the allocations (DESALD.DECRETO) with the law that
-- authorises them, and the kind of credit an allocation was opened as.

CREATE TABLE CADDECRETO (
  DECRETO  VARCHAR(20) NOT NULL,       -- decree number, without its year
  DTDECRETO DATE,
  LEI      VARCHAR(20),                -- authorising law number, without its year
  DTLEI    DATE,
  CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

-- 'EX' for an allocation opened by an extraordinary credit.
ALTER TABLE DESDIS ADD CREDITO VARCHAR(2);

CREATE INDEX IDX_DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX IDX_DESALD_DECRETO ON DESALD (DECRETO);

GRANT SELECT ON CADDECRETO TO USER QRCTORV8;
