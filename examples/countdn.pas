{ Обратный отсчет: ввести N, вывести N, N-1, ..., 1 (при N <= 0 - только N) }
PROGRAM Count;
VAR N: INTEGER;
BEGIN
  READ(N);
  WRITE(N);
  N := N - 1;
  WHILE N > 0 DO
  BEGIN
    WRITE(N);
    N := N - 1
  END
END.
