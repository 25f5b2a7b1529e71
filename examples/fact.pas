{ Факториал: ввести N, вывести N! = 1 * 2 * ... * N (0! = 1) }
PROGRAM Fact;
VAR N, I, F: INTEGER;
BEGIN
  READ(N);
  F := 1;
  FOR I := 2 TO N DO
    F := F * I;
  WRITE(F)
END.
